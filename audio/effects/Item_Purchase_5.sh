# A reward, or an item taking effect: a warm major fanfare.
clip 0.65 full
tone 0 0.25 -2 523 triangle
tone 0.07 0.25 -2 659 triangle
tone 0.14 0.25 -2 784 triangle
bell 0.21 0.75 0 1047
tone 0.21 0.75 -7 659 triangle
