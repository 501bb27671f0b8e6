#!/usr/bin/env node
"use strict";
// float-story.js OUT.ink SEED
// Writes a story of random float expressions whose every value is exact in 32 and in 64 bits
// (multiples of 0.25 near zero) with +, -, *, %, MIN, MAX, FLOOR, CEILING, FLOAT, negation,
// comparisons and string concatenation, mixed with integers; no division, so that inkjs's
// turning whole floats into integers shows nowhere in the text.
const fs = require("fs");

function generate(seed) {
  let x = seed % 2147483647 || 1;
  const rnd = (n) => { x = (x * 48271) % 2147483647; return x % n; };
  const pick = (a) => a[rnd(a.length)];
  const literal = () => pick(["0.25", "0.5", "1.5", "2.75", "-0.5", "3.0", "1", "2", "-3", "fa", "fb", "ia"]);
  const expr = (d) => d <= 0 ? literal() : pick([
    () => "(" + expr(d - 1) + " + " + expr(d - 1) + ")",
    () => "(" + expr(d - 1) + " - " + expr(d - 1) + ")",
    () => "(" + expr(d - 1) + " * " + pick(["2", "0.5", "3", "-1", "0.25"]) + ")",
    () => "MIN(" + expr(d - 1) + ", " + expr(d - 1) + ")",
    () => "MAX(" + expr(d - 1) + ", " + expr(d - 1) + ")",
    () => "FLOOR(" + expr(d - 1) + ")",
    () => "CEILING(" + expr(d - 1) + ")",
    () => "FLOAT(" + expr(d - 1) + ")",
    () => "-" + expr(d - 1),
    () => "(" + expr(d - 1) + " % 2)",
  ])();
  const compare = () => pick(["==", "!=", "<", ">", "<=", ">="]);
  const out = ["VAR fa = 1.25", "VAR fb = -2.5", "VAR ia = 3"];
  for (let i = 0; i < 40; i++) {
    // Values stay small: an assignment takes a fresh expression of literals, never its own past.
    if (rnd(4) === 0) out.push("~ " + pick(["fa", "fb"]) + " = MIN(MAX(" + expr(2) + ", -50), 50)");
    out.push("F" + i + ": {" + expr(3) + "} {" + expr(2) + " " + compare() + " " + expr(2) + "} {\"s\" + " + expr(1) + "}");
  }
  out.push("-> END");
  return out.join("\n") + "\n";
}

function main(argv) {
  if (argv.length !== 2 || !/^[0-9]+$/.test(argv[1])) {
    process.stderr.write("usage: float-story.js OUT.ink SEED\n");
    return 2;
  }
  fs.writeFileSync(argv[0], generate(Number(argv[1])));
  return 0;
}

process.exitCode = main(process.argv.slice(2));
