// A whole-number float stays a float: in the compiled story, in arithmetic and through a saved state.
VAR w = 2.0
VAR counted = 0.0
{5 / 2.0} {w / 4} {w}
~ temp h = 3.0
{h / 2} {4.0 / 2} {(4.0 / 2) / 4} {FLOAT(7) / 2} {FLOOR(2.5) / 4}
~ counted = counted + 1
* [Save point]
- {counted / 2} {w / 8}
-> END
