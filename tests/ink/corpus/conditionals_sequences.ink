// Conditionals, sequences, cycles, once-only and shuffles (seeded), RANDOM.
VAR n = 2
VAR visits = 0
~ SEED_RANDOM(1234)
{n == 1: one|not one} {n > 1: big} {n < 1: small|}
{
    - n == 1: Branch one.
    - n == 2: Branch two.
    - else: Branch else.
}
{ n:
    - 1: Switch one.
    - 2: Switch two.
    - else: Switch else.
}
{ n > 1:
    Multi-line true.
    { n > 5:
        Nested true.
    - else:
        Nested false.
    }
- else:
    Multi-line false.
}
-> loop

=== loop ===
~ visits++
Visit {visits}: {stopping|a|b|c} / {&cycle 1|cycle 2} / {!once 1|once 2} / {~shuffle A|shuffle B|shuffle C|shuffle D} / {RANDOM(1, 100)}.
{stopping:
    - Stopping first.
    - Stopping last.
}
{shuffle:
    - Shuffled one.
    - Shuffled two.
    - Shuffled three.
}
{shuffle once:
    - Once shuffled one.
    - Once shuffled two.
}
{shuffle stopping:
    - Stopping shuffle one.
    - Stopping shuffle two.
    - Stopping shuffle final.
}
{cycle:
    - Cycle x.
    - Cycle y.
}
{once:
    - Once x.
    - Once y.
}
{ visits < 6:
    -> loop
}
~ SEED_RANDOM(99)
Reseeded: {RANDOM(1, 1000)} {RANDOM(1, 1000)} {RANDOM(-5, 5)}.
-> END
