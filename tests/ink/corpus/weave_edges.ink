// Weave edge cases: choices with glue, sequences and conditions in their text, nested weaves,
// invisible default choices, choices inside tunnels and threads inside tunnels, labelled
// choices read as counts, and CHOICE_COUNT in a condition.
VAR side_effects = 0
-> start

=== start ===
* Cycling {&first|second} choice <>
  glued on.
* A choice [with bracket] text {side_effects}
  -> nested
* (labelled) Labelled choice
  Labelled was chosen {labelled} times.
- (regroup) Regroup {regroup}.
{regroup < 3: -> start}
-> tunnel_host

=== nested ===
Nested weave.
* Outer one
    * * Inner one
        Inner one text.
    * * Inner two
        Inner two text.
    - - Inner gather.
* Outer two
    Outer two text.
- Outer gather.
-> start.regroup

=== tunnel_host ===
Before a tunnel with choices.
-> chooser ->
After the tunnel with choices, side effects {side_effects}.
-> thread_in_tunnel ->
After the thread tunnel.
-> END

=== chooser ===
* {bump()} Choice whose condition has a side effect
    Side effect chosen.
* {CHOICE_COUNT() == 1} Second, shown when one choice is before it
    Second chosen.
* [Third]
- Tunnel gather.
->->

=== thread_in_tunnel ===
<- side_thread
* Tunnel's own choice
    Own.
- ->->

=== side_thread ===
* Side thread choice
    From the side thread.
    -> tunnel_host

=== function bump ===
~ side_effects++
~ return true
