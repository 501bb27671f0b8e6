// Division by zero is a story error reported to the error callback; the game goes on.
Before.
* [Integer] -> int_zero
* [Float] -> float_zero
* [Modulo] -> mod_zero

=== int_zero ===
Int {5 / 0}.
-> END

=== float_zero ===
Float {5.0 / 0}.
-> END

=== mod_zero ===
Mod {5 % 0}.
-> END
