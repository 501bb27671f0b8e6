# global tag one
# global: two
// EXTERNAL functions with ink fallbacks, and tags on lines, choices and global, dynamic tags.
EXTERNAL multiply(a, b)
EXTERNAL shout(text)
EXTERNAL no_args()
VAR speaker = 2001
VAR room = 3
~ SEED_RANDOM(11)
Product {multiply(6, 7)} and {shout("hey")} and {no_args()}. #line1 #line-two
A tagged line # one #two # three with spaces
Line with dynamic tags #speaker {speaker} #room{room} #sum {speaker + room}
A line with tags made of logic #{speaker} #{room == 3: yes|no} #x{~a|b|c}
-> choices

=== choices ===
# knot tag at start
Knot line.
* [Bracket choice #ctag1] Output text #otag
    After bracket choice.
* Plain choice #ctag2 #ctag3
    After plain choice.
* Choice with {room} in text #room {room}
    After dynamic choice.
* [Choice tag in bracket then #inner] outside #outer
    After mixed.
- Gather line # gather
Eight tags #1 #2001 #3 #10001 #0 #0 #0 #0
-> choices2

=== choices2 ===
* Again #again
    -> END
+ Sticky #sticky {speaker}
    -> END

=== function multiply(a, b) ===
~ return a * b

=== function shout(text) ===
~ return text + "!"

=== function no_args() ===
~ return "fallback"
