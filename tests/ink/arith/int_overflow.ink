// Integers are 32 bits and wrap around on overflow, as in C#.
VAR top = 2147483647
{top + 1} {top * 2} {-top - 2} {1000000 * 1000000} {top + top + 2}
-> END
