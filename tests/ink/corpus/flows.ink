// Several flows, each with its own position, output, tags and choices; ChoosePathString.
VAR shared = 0
VAR last_flow = "none"
Default flow start. #default
* Default choice A
    Default picked A.
* Default choice B
    Default picked B.
- Default gather.
-> END

=== side ===
Side knot line one. #side
~ shared++
~ last_flow = "side"
Side knot line two, shared {shared}.
* Side choice [one] for the side #sidechoice
    Side picked one.
    -> side_more
* Side choice two
    -> END

=== side_more ===
More of the side, shared {shared}.
-> END

=== chat ===
= room_one
Room one says hi. #room #1
~ shared = shared + 10
~ last_flow = "chat"
* Reply in room one
    Replied, shared {shared}.
    -> chat.room_two
= room_two
Room two speaks. #room #2
+ Sticky reply
    Sticky in room two.
    -> room_two
