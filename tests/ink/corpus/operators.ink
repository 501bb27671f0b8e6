// Operators and native functions, on values both runtimes compute the same way.
VAR x = 7
VAR y = 2
VAR fx = 2.5
VAR fy = 0.5
Int: {x + y} {x - y} {x * y} {x / y} {x % y} {-x} {y - x} {-7 % 3} {7 % -3}.
Float: {fx + fy} {fx - fy} {fx * fy} {fx / fy} {fx + 1} {3 * fy} {7.5 % 2}.
Mixed: {x + fx} {x / 2.0} {x * 0.5} {1.0 / 4}.
Compare: {x == 7} {x != 7} {x > y} {x < y} {x >= 7} {x <= 6} {fx == 2.5} {fx > x}.
Logic: {true && false} {true || false} {not true} {not false} {x > 1 and y > 1} {x > 10 or y > 1}.
Bool maths: {true + 1} {true == 1}.
Functions: {MIN(3, 9)} {MAX(3, 9)} {MIN(2.5, 1)} {MAX(0.5, 0.25)} {POW(2, 10)} {POW(2.0, 0.5) > 1.41}.
Rounding: {FLOOR(2.5)} {CEILING(2.5)} {FLOOR(-2.5)} {CEILING(-2.5)} {INT(3.75)} {FLOAT(3) / 2} {INT(9.99) + 1}.
Strings: {"ab" + "cd"} {"ab" == "ab"} {"ab" != "ab"} {"hello world" ? "lo w"} {"hello" !? "z"} {"a" + 1} {"n=" + 2.5}.
Precedence: {2 + 3 * 4} {(2 + 3) * 4} {10 - 4 - 3} {2 * 3 % 4} {not (x > 3)}.
~ x += 3
~ y -= 1
~ fx++
~ fy--
After assignment operators: {x} {y} {fx} {fy}.
~ temp big = 1000000
~ temp bigger = big * 1000
Large ints: {big} {bigger} {bigger + bigger}.
-> END
