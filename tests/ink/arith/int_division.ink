// Integer division and INT() of negative numbers truncate toward zero.
{-7 / 2} {7 / -2} {-1 / 2} {-9 / 3} {7 / 2}
{INT(-3.7)} {INT(-0.5)} {INT(3.7)} {FLOOR(-3.7)} {CEILING(-3.2)}
{-7 % 2} {7 % -2}
-> END
