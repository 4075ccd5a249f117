# Picking up a gem: three glassy notes going up.
clip 0.50 full
bell 0 0.30 -3 1319
bell 0.055 0.30 -2 1976
bell 0.11 0.55 0 2637
tone 0.11 0.55 -9 2649
