# The bomb: a round boom and a rush of flame.
clip 0.85 full
tone 0 0.90 -3 130-32
tone 0 0.25 -7 320-90 triangle
noise 0 1.10 3 lowpass 900
swell 0.03 0.70 -8 pinknoise bandpass 1800 0.7q tremolo 22 50
