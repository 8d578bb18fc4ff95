min z = 2x1 + 3x2
when
x1 + x2 >= 4
x1 + 3x2 >= 6
