// Saving and loading in the middle: inside tunnels and threads, with temporaries on the call
// stack, pending choices, visit counts, turn indices, the random seed and list values.
VAR score = 0
VAR ratio = 0.5
VAR whole = 2.0
VAR negative = -2.0
VAR name = "Kim"
VAR where = -> chapter_two
LIST inventory = (torch), rope, key
~ SEED_RANDOM(2024)
Chapter one.
-> tunnel_with_temps(3) ->
Back from the tunnel, score {score}.
<- side_thread
* [Go on] Going on.
* [Stay] Staying.
- -> where

=== tunnel_with_temps(n) ===
~ temp local = n * 2
~ temp label = "local {n}"
Tunnel with {local} and {label}.
~ score += local
Still in the tunnel, {label}, {~rolled one|rolled two|rolled three}.
->->

=== side_thread ===
* [Side thread choice] From the side thread.
    ~ inventory += key
    -> chapter_two

=== chapter_two ===
Chapter two, visits {chapter_two}, since {TURNS_SINCE(-> tunnel_with_temps)}.
// Floats stay exact in 32 bits and never become whole numbers again (where the runtimes differ).
{ ratio < 1000:
    ~ ratio = ratio * 3
    ~ whole = whole * 2 + 0.5
- else:
    ~ ratio = 0.5
    ~ whole = 2.5
}
~ inventory -= torch
~ negative = -3.0
Ratio {ratio}, whole {whole}, negative {negative / 4}, items {inventory}, random {RANDOM(1, 6)}.
+ [Again] -> chapter_two
* [Finish] -> finale

=== finale ===
Final score {score}, name {name}, {inventory}.
-> END
