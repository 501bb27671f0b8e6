// Functions with return values, recursion, by-reference parameters, temporaries, globals of
// every type, constants, and string evaluation.
CONST LIMIT = 10
CONST GREETING = "Hello"
VAR i = 3
VAR f = 1.5
VAR b = true
VAR s = "text"
VAR d = -> target_knot
LIST moods = happy, (calm), angry
VAR m = calm
VAR empty_list = ()
VAR counter = 0

{GREETING}, the limit is {LIMIT}.
Factorial of 5 is {factorial(5)}.
Fibonacci of 10 is {fib(10)}.
~ temp t = 4
~ temp ts = "temp string"
~ temp tf = 0.25
~ temp tb = false
Temporaries: {t} {ts} {tf} {tb}.
~ add_to(counter, 5)
~ add_to(counter, 2)
Counter by reference: {counter}.
~ swap_demo()
Max of 3 and 8: {max_of(3, 8)}.
Nested call: {max_of(factorial(3), fib(7))}.
~ s = "built " + s + " " + i
String built: {s}.
~ temp interp = "i is {i} and f is {f}"
Interpolated: {interp}.
Function printing text: <>
~ talker()
Function result in condition: {is_big(20): big|small} {is_big(2): big|small}.
~ i = i + LIMIT
~ f = f * 2.5
~ b = not b
~ m = angry
~ d = -> other_knot
Globals now: {i} {f} {b} {m} {empty_list}.
Divert targets compare: {d == -> other_knot} {d != -> target_knot} {d == -> target_knot}.
-> d

=== target_knot ===
Target knot.
-> END

=== other_knot ===
Other knot via variable.
~ temp local_divert = -> target_knot
-> local_divert

=== function factorial(n) ===
{ n <= 1:
    ~ return 1
}
~ return n * factorial(n - 1)

=== function fib(n) ===
{ n < 2:
    ~ return n
- else:
    ~ return fib(n - 1) + fib(n - 2)
}

=== function add_to(ref x, amount) ===
~ x = x + amount

=== function swap_demo() ===
~ temp a = 1
~ temp z = 2
~ swap(a, z)
Swapped: {a} {z}.

=== function swap(ref p, ref q) ===
~ temp tmp = p
~ p = q
~ q = tmp

=== function max_of(x, y) ===
~ return MAX(x, y)

=== function is_big(n) ===
~ return n > LIMIT

=== function talker() ===
this is output from a function.
