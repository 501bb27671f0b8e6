// States saved between lines while the call stack is deep: inside a function that prints several
// lines, inside a tunnel called from a thread, with temporaries and by-reference arguments alive.
VAR total = 0
~ SEED_RANDOM(5)
Start.
~ temp here = 10
~ talk(here, total)
Back at the top, here {here}, total {total}.
<- worker("alpha")
-> tunnel_from_main ->
-> END

=== function talk(n, ref acc) ===
~ temp inner = n * 3
Talk line one, inner {inner}.
~ acc = acc + inner
Talk line two, acc {acc}.
Talk line three, {~a|b|c|d}.
~ n = n + 1

=== worker(label) ===
~ temp worker_temp = label + "!"
Worker {label} line.
* Worker choice {worker_temp}
    Worker picked {worker_temp}.
    -> worker_tunnel ->
    Worker done.
    -> END

=== worker_tunnel ===
~ temp t = total + 1
Worker tunnel line one, t {t}.
Worker tunnel line two.
->->

=== tunnel_from_main ===
Main tunnel line one.
Main tunnel line two.
* Main tunnel choice
    In main tunnel after choice.
- ->->
