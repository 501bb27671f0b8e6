// Lists: declarations, multi-valued lists, list maths, queries and every list function.
LIST colours = red, (green), blue, yellow
LIST sizes = small = 1, (medium = 5), large = 10
LIST flags = (alpha), beta, (gamma)
VAR mixed = (red, large)
VAR nothing = ()
~ SEED_RANDOM(7)
Initial: [{colours}] [{sizes}] [{flags}] [{mixed}] [{nothing}].
~ colours += blue
~ colours += (red, yellow)
After adding: {colours}.
~ colours -= green
After removing: {colours}.
Has: {colours ? red} {colours ? (red, blue)} {colours ? green} {colours has yellow} {colours hasnt green} {colours !? red}.
Intersect: {colours ^ (red, green, yellow)}.
Count, min, max: {LIST_COUNT(colours)} {LIST_MIN(colours)} {LIST_MAX(colours)}.
All and invert: {LIST_ALL(colours)} / {LIST_INVERT(colours)} / {LIST_ALL(red)}.
Range: {LIST_RANGE(LIST_ALL(colours), 2, 3)} / {LIST_RANGE(LIST_ALL(sizes), medium, large)}.
Values: {LIST_VALUE(blue)} {LIST_VALUE(large)} {LIST_VALUE(LIST_MAX(sizes))}.
From int: {colours(2)} {sizes(10)} [{colours(99)}].
Arithmetic on items: {red + 1} {yellow - 1} {blue + 2}.
Comparisons: {(red) < (blue)} {(blue) > (red, green)} {(red, blue) == (blue, red)} {(red) != (green)} {(red, green) >= (red)} {(red) <= (red, green)}.
Empty: {LIST_COUNT(nothing)} {nothing == ()} {not nothing} [{LIST_MIN(nothing)}] [{LIST_INVERT(nothing)}].
Bool of list: {colours: non-empty|empty} {nothing: non-empty|empty}.
Mixed origins: {mixed} {LIST_COUNT(mixed)} {mixed ? large} {LIST_MAX(mixed)} {LIST_MIN(mixed)}.
~ mixed += alpha
Three origins: {mixed} {LIST_ALL(mixed)}.
Random: {LIST_RANDOM(LIST_ALL(colours))} {LIST_RANDOM(LIST_ALL(sizes))} {LIST_RANDOM(flags)}.
~ temp cycle_item = red
~ cycle_item = cycle_item + 1
~ cycle_item = cycle_item + 1
Stepped: {cycle_item}.
~ flags = LIST_INVERT(flags)
Inverted flags: {flags}.
{describe(sizes)}
-> END

=== function describe(l) ===
{ LIST_COUNT(l):
- 0: Nothing.
- 1: One item: {l}.
- else: Several: {l}.
}
