// 32-bit floats, printed as the shortest text that reads back as the same 32-bit float.
VAR third = 0.0
~ third = 1.0 / 3
{7 / 3.0} {2 / 3.0} {1.0 / 3} {1.0 / 7}
{0.1 * 3} {0.1 + 0.2} {2.5 * 1.1} {POW(2, 0.5)}
{10.0 / 4} {FLOAT(1) / 10} {7.0 / 2} {-7 / 2.0}
// Negative zero keeps its sign, as the shortest round-trip form writes it.
{CEILING(-0.5)} {0.0 * -1}
-> END
