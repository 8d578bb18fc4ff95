max z = 4x11 + 2x12 + x21 + 3x22
when
x11 + x12 <= 1
x21 + x22 <= 1
