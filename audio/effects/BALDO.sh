# A line attack lands: a falling slash. Two can start together, which doubles the amplitude.
clip 0.24 soft
tone 0 0.30 0 2200-260 triangle
tone 0.01 0.28 -6 1480-180
swell 0 0.13 -2 pinknoise bandpass 3800 1.2q
