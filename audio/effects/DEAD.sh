# The player's death: a thud, then the lantern droops and goes out.
clip 0.90 full
tone 0 0.35 0 190-50
noise 0 0.20 0 lowpass 1800
tone 0.06 0.40 -4 587-523 triangle
tone 0.22 0.40 -4 466-415 triangle
tone 0.38 0.95 -3 370-165 triangle
