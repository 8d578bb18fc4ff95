min z = 2x1 - x2 + 0.5x3
when
x1 + x2 + x3 = 10
-x1 + 2x2 >= 2
but
x2
x3<=0
