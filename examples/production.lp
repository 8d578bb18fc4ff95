max z = 2x1 + 3x2
when
x1 + 2x2 <= 8
4x1 <= 16
4x2 <= 12
