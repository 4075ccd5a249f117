# A drawn prize is revealed: a pentatonic run into a shimmer.
clip 0.95 full
bell 0 0.40 -6 880
bell 0.045 0.40 -5 1109
bell 0.09 0.40 -5 1319
bell 0.135 0.45 -4 1480
bell 0.18 0.90 -3 1760
bell 0.225 1.00 -3 2217
bell 0.27 1.10 -4 2637
swell 0.10 0.80 -13 pinknoise highpass 6000 tremolo 16 70
