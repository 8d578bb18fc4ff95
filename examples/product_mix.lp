max z = 3x1 + 5x2
when
x1 <= 4
2x2 <= 12
3x1 + 2x2 <= 18
