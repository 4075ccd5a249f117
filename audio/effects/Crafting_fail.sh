# Picking up gold: a two-note clink, heard several times a second.
clip 0.16 soft
tone 0 0.07 -3 1319
bell 0.035 0.16 0 1760
