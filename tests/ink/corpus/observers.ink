// Variable observers: called before the continue that changed the variable returns, once per
// continue with the final value, also for changes inside functions and by choices.
VAR a = 0
VAR b = "start"
VAR c = 1.5
VAR l = ()
LIST things = one, two, three
VAR unwatched = 0
~ a = 1
~ a = 2
~ unwatched = 5
First line, a {a}.
~ b = "changed"
~ set_in_function()
Second line, a {a}, b {b}.
~ c = c * 3
~ l += one
~ l += two
Third line.
~ a = a
Fourth line: assigned the same value.
~ b = "changed"
* Choose and change
    ~ a = 100
    Chosen, a {a}.
* Other
    ~ b = "other"
- Gather.
~ a = 7
~ c = 0.5
-> END

=== function set_in_function ===
~ a = a + 40
~ l = (three)
