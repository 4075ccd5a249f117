# Enemies enter: a low double burble, heard several times a second.
clip 0.14 soft
tone 0 0.12 0 330-210 triangle
tone 0.045 0.12 -3 392-247 triangle
