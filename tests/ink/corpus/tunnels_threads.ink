// Tunnels (nested, with parameters, tunnel onwards) and threads (with choices and arguments).
VAR depth = 0
Before tunnel.
-> tunnel_a ->
After tunnel a.
-> tunnel_param(3) ->
After param tunnel.
-> tunnel_onwards ->
Not reached: the tunnel went elsewhere.
-> END

=== tunnel_a ===
~ depth++
In tunnel a (depth {depth}).
-> tunnel_b ->
Back in tunnel a.
->->

=== tunnel_b ===
~ depth++
In tunnel b (depth {depth}).
~ depth = depth - 2
->->

=== tunnel_param(n) ===
{ n > 0:
    Tunnel level {n}.
    -> tunnel_param(n - 1) ->
}
->->

=== tunnel_onwards ===
Tunnel that returns elsewhere.
->-> threads

=== threads ===
Threads start.
<- thread_one
<- thread_two("two")
* Main choice
    Picked main.
- Gather after threads.
-> threads_again

=== thread_one ===
Thread one text.
* Thread one choice
    Picked thread one.
    -> threads_end

=== thread_two(label) ===
Thread {label} text.
* [Thread {label} choice]
    Picked thread {label}.
    -> threads_end
* {false} Hidden thread choice
    -> END

=== threads_again ===
<- thread_one
<- thread_two("again")
-> DONE

=== threads_end ===
Threads end.
-> END
