// Errors and warnings that the story reports while it runs, and operations that throw.
VAR v = 1
LIST items = one, two
Start.
-> bad_random

=== bad_random ===
Random with min above max: {RANDOM(10, 1)}.
After the bad random.
-> loose

=== loose ===
A knot that runs out of content.
* [Go on] -> temp_before_set
* [Stop] -> END

=== temp_before_set ===
~ temp late = 5
{ v > 0:
    -> use_stitch
}
-> END

= use_stitch
Wrong list item from a number: [{items(7)}] and a missing list value [{LIST_VALUE(LIST_MIN(()))}].
-> out_of_content

=== out_of_content ===
This knot has no divert at its end.

=== maybe_declared ===
{ v > 5:
    ~ temp late = 1
}
Value of a temp whose declaration was skipped: [{late}].
-> END
