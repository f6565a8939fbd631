"""Tunes that more than one piece quotes."""

# Four bars in D: he struts up a semitone, and falls on the tritone.
MURKON = "D3:2 - D3 Eb3:2 D3:2 | A3:3 Ab3:5 | D3:2 - D3 F3:2 Eb3:2 | D3 C3 Eb3 C3 D3:4 |"
