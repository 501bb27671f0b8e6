// Text, glue and the white-space rules.
Plain line.
  Leading   and inner   spaces   collapse?
Trailing spaces are cut.   
Escaped \{ braces \} and a \# hash and a \/\/ slash pair.
A line <>
glued to the next.
Glue before <>
<> and after.
{""}
Empty inline logic above.
The first half,
<> the second half.
A {true: conditional} inside.
Mixed {1 + 2} and {"str" + "ing"} values.
Unicode: café, 中文, emoji 🎉.
Line with a tag only next. #tagline
# a tag on its own line
After the tag line.
-> knot

=== knot ===
Inside knot <>
-> glued

=== glued ===
continues here.
Multiple words
    indented
        deeper.
{knot_func()} after function output.
A function with no output: {silent()}end.
Joint {"ends in a space "} and {" starts with one"} here.
Tab	inside and {"a\ttab"} in a value.
{" "}A space from logic at the start.
A space from logic at the end{" "}
Pieces {"  "}of{" "} white {"space"}.
Tags from pieces. #first {1 + 1} part #  spaced   tag  # {"x "} y #{"lead"} tail 
-> END

=== function knot_func ===
~ return "returned text"

=== function silent ===
~ temp unused = 1
