// Diverts: knots, stitches, labels, diverts to variables, conditional diverts, loops.
VAR target = -> second
VAR loops = 0
Start.
-> first

=== first ===
In first.
-> first.inner

= inner
In first.inner.
-> target

=== second ===
In second.
~ target = -> third.part_b
{loops < 2: -> looping}
-> target

= looping
~ loops = loops + 1
Loop {loops}.
-> second

=== third ===
= part_a
Never here.
-> END
= part_b
In third.part_b.
- (label_one) At label one.
{ loops == 2:
    ~ loops = 3
    -> label_one
}
{ loops > 2 } -> gather_test

=== gather_test ===
* Choice A
    - - (inner_gather) Nested gather.
* Choice B
- (outer) Outer gather, inner visited {inner_gather} times.
-> routed_by_var(-> done_knot)

=== routed_by_var(-> where) ===
Via parameter.
-> where

=== done_knot ===
Done knot.
-> DONE
