# A touch in the lobby: a small wooden tick.
clip 0.07 soft
tone 0 0.06 0 1150-950
tone 0 0.03 -12 2600
