// Visit and turn counts, once-only, sticky, fallback and conditional choices.
VAR gold = 2
-> hub

=== hub ===
Hub visit {hub}, turns {TURNS()}, since shop {TURNS_SINCE(-> shop)}, read count {READ_COUNT(-> shop)}, stitch {hub.stitch_in_hub}.
* Once-only choice
    Picked once-only.
    -> back_to_hub
+ Sticky choice [with hidden part] and shown part
    Picked sticky ({CHOICE_COUNT()} choices were left).
    -> back_to_hub
* {gold > 0} Conditional choice with gold {gold}
    ~ gold--
    -> shop
* {hub > 1} {not shop.shop_gather} Two conditions
    -> shop
+ {TURNS() > 5} [Leave]
    -> ending
* [Only bracket text]
    -> hub.stitch_in_hub

= stitch_in_hub
In the hub's stitch, visited {stitch_in_hub} times.
-> back_to_hub

=== back_to_hub ===
Back ({back_to_hub}).
-> hub

=== shop ===
Shop, visit {shop}.
* Buy
    Bought.
* Steal
    Stolen.
* ->
    Nothing left to do here.
    -> back_to_hub
- (shop_gather) After shopping.
-> back_to_hub

=== ending ===
Choice count here: {CHOICE_COUNT()}, since the stitch {TURNS_SINCE(-> hub.stitch_in_hub)}, stitch read {READ_COUNT(-> hub.stitch_in_hub)}.
* A
* B
- (after_ab) Counted {CHOICE_COUNT()} later, visits {after_ab}, turns since hub {TURNS_SINCE(-> hub)}.
-> fallback_knot

=== fallback_knot ===
* {false} Never shown
    -> END
* -> fallback_done

=== fallback_done ===
Fallback taken, fallback knot visits {fallback_knot}.
-> END
