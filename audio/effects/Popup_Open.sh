# A popup opens: a bubble's pop.
clip 0.12 soft
tone 0 0.14 0 380-1250
noise 0 0.02 -14 bandpass 1500 1q
