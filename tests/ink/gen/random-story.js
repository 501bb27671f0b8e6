#!/usr/bin/env node
"use strict";
// random-story.js OUT.ink SEED
// Writes a random ink story for the differential tests: knots with text, tags, inline
// expressions, conditionals, sequences of every kind, assignments, function calls, tunnels,
// threads and choices (once-only, sticky, conditional, fallback) that divert at random, over
// integer, boolean, string, list and divert-target variables. It keeps out the arithmetic where
// the two runtimes differ on purpose (no floats, no division of negative numbers, no INT(), no
// division by zero, no overflow: every stored integer is reduced modulo 1000). The same SEED
// always writes the same story.
const fs = require("fs");

function generate(seed) {
  let x = seed % 2147483647 || 1;
  const rnd = (n) => { x = (x * 48271) % 2147483647; return x % n; };
  const pick = (a) => a[rnd(a.length)];
  const chance = (p) => rnd(1000) < p * 1000;

  const knots = 8 + rnd(6), functions = 3, tunnels = 2, threads = 2;
  const ints = ["n0", "n1", "n2", "n3"], bools = ["b0", "b1"], strs = ["s0", "s1"];
  const items = ["apple", "pear", "plum", "fig", "lime"];
  const words = ["red", "blue", "calm", "storm", "yes", "no", "later", "now"];
  const knotName = (i) => "k" + i;
  const out = [];
  const w = (s) => out.push(s);

  const intExpr = (d) => {
    if (d <= 0) return pick([String(rnd(10)), pick(ints), pick(ints), "LIST_COUNT(bag)", "TURNS() % 7"]);
    switch (rnd(14)) {
      case 0: return "(" + intExpr(d - 1) + " + " + intExpr(d - 1) + ")";
      case 1: return "(" + intExpr(d - 1) + " - " + intExpr(d - 1) + ")";
      case 2: return "(" + intExpr(d - 1) + " * " + rnd(5) + ")";
      case 3: return "MIN(" + intExpr(d - 1) + ", " + intExpr(d - 1) + ")";
      case 4: return "MAX(" + intExpr(d - 1) + ", " + intExpr(d - 1) + ")";
      case 5: return "(MAX(" + intExpr(d - 1) + ", 0) / " + (1 + rnd(4)) + ")";
      case 6: return "(" + intExpr(d - 1) + " % " + (1 + rnd(5)) + ")";
      case 7: return "READ_COUNT(-> " + knotName(rnd(knots)) + ")";
      case 8: return "TURNS_SINCE(-> " + knotName(rnd(knots)) + ")";
      case 9: return "f" + rnd(functions) + "(" + intExpr(d - 1) + ")";
      case 10: return "RANDOM(" + rnd(3) + ", " + (3 + rnd(5)) + ")";
      case 11: return "LIST_VALUE(LIST_MAX(bag))";
      case 12: return "-" + intExpr(d - 1);
      default: return "(" + boolExpr(d - 1) + " + " + intExpr(d - 1) + ")";
    }
  };
  const boolExpr = (d) => {
    if (d <= 0) return pick([pick(bools), "true", "false", pick(ints) + " > " + rnd(5)]);
    switch (rnd(9)) {
      case 0: return "(" + intExpr(d - 1) + " == " + intExpr(d - 1) + ")";
      case 1: return "(" + intExpr(d - 1) + " < " + intExpr(d - 1) + ")";
      case 2: return "(" + boolExpr(d - 1) + " and " + boolExpr(d - 1) + ")";
      case 3: return "(" + boolExpr(d - 1) + " or " + boolExpr(d - 1) + ")";
      case 4: return "not " + boolExpr(d - 1);
      case 5: return "(bag ? " + pick(items) + ")";
      case 6: return "(" + pick(strs) + " == \"" + pick(words) + "\")";
      case 7: return "(" + pick(strs) + " ? \"" + pick(words).slice(0, 2) + "\")";
      default: return "(where == -> " + knotName(rnd(knots)) + ")";
    }
  };
  const listExpr = () => pick([
    "bag + " + pick(items), "bag - " + pick(items), "bag ^ (" + pick(items) + ", " + pick(items) + ")",
    "LIST_INVERT(bag)", "LIST_RANGE(LIST_ALL(bag), " + (1 + rnd(3)) + ", " + (2 + rnd(4)) + ")",
    "()", "(" + pick(items) + ")", "bag + LIST_RANDOM(LIST_ALL(bag))"]);
  const inline = () => {
    switch (rnd(9)) {
      case 0: return "{" + intExpr(2) + "}";
      case 1: return "{" + boolExpr(1) + ": " + pick(words) + "|" + pick(words) + "}";
      case 2: return "{~" + pick(words) + "|" + pick(words) + "|" + pick(words) + "}";
      case 3: return "{&" + pick(words) + "|" + pick(words) + "}";
      case 4: return "{!" + pick(words) + "|" + pick(words) + "}";
      case 5: return "{" + pick(words) + "|" + pick(words) + "}";
      case 6: return "{" + pick(strs) + "}";
      case 7: return "({bag})";
      default: return "{" + pick(bools) + "}";
    }
  };
  const tags = () => chance(0.5) ? " #" + pick(words) + (chance(0.5) ? " #t{" + pick(ints) + "}" : "") : "";
  const textLine = (label) => label + " " + pick(words) + " " + inline() + " " + inline() + tags();
  const assignment = () => {
    switch (rnd(6)) {
      case 0: case 1: return "~ " + pick(ints) + " = " + intExpr(2) + " % 1000";
      case 2: return "~ " + pick(bools) + " = " + boolExpr(2);
      case 3: return "~ " + pick(strs) + " = \"" + pick(words) + "\" + " + pick(["\"" + pick(words) + "\"", "(" + intExpr(1) + " % 100)"]);
      case 4: return "~ bag = " + listExpr();
      default: return "~ where = -> " + knotName(rnd(knots));
    }
  };

  w("# random story " + seed);
  w("LIST fruit = " + items.map((it, i) => (i === 1 ? "(" + it + ")" : it)).join(", "));
  for (const v of ints) w("VAR " + v + " = " + rnd(10));
  for (const v of bools) w("VAR " + v + " = " + (chance(0.5) ? "true" : "false"));
  for (const v of strs) w("VAR " + v + " = \"" + pick(words) + "\"");
  w("VAR bag = (pear)");
  w("VAR where = -> k1");
  w("~ SEED_RANDOM(" + (seed % 1000) + ")");
  w("-> k0");
  w("");
  for (let k = 0; k < knots; k++) {
    w("=== " + knotName(k) + " ===");
    const statements = 2 + rnd(5);
    for (let s = 0; s < statements; s++) {
      switch (rnd(9)) {
        case 0: case 1: case 2: w(textLine("K" + k + "." + s)); break;
        case 3: w(assignment()); break;
        case 4: w("{ " + boolExpr(2) + ":"); w("    " + textLine("If" + k)); w("    " + assignment());
          w("- else:"); w("    " + textLine("Else" + k)); w("}"); break;
        case 5: w("-> t" + rnd(tunnels) + " ->"); break;
        case 6: w("~ temp local" + s + " = " + intExpr(2)); w("Local " + s + " is {local" + s + "}." + tags()); break;
        case 7: w("{shuffle:"); w("    - " + textLine("Sh" + k + "a")); w("    - " + textLine("Sh" + k + "b"));
          w("    - " + assignment()); w("}"); break;
        default: w("Calls {f" + rnd(functions) + "(" + intExpr(1) + ")} and " + inline() + "." + tags()); break;
      }
    }
    if (chance(0.3)) w("<- th" + rnd(threads));
    const choices = 1 + rnd(3);
    for (let c = 0; c < choices; c++) {
      const sticky = chance(0.4) ? "+" : "*";
      const cond = chance(0.3) ? " {" + boolExpr(1) + "}" : "";
      const bracket = chance(0.5);
      const text = "Choice " + k + "." + c + " " + inline();
      w(sticky + cond + " " + (bracket ? "[" + text + "]" : text) + tags());
      if (chance(0.5)) w("    " + assignment());
      if (chance(0.4)) w("    " + textLine("After" + k + "." + c));
      w("    -> " + (chance(0.15) ? "where" : knotName(rnd(knots))));
    }
    w("+ -> " + knotName((k + 1) % knots));
    w("");
  }
  for (let t = 0; t < tunnels; t++) {
    w("=== t" + t + " ===");
    w(textLine("Tunnel" + t));
    w(assignment());
    w("->->");
  }
  for (let t = 0; t < threads; t++) {
    w("=== th" + t + " ===");
    w("* [Thread " + t + " " + inline() + "]" + tags());
    w("    " + textLine("Thread" + t));
    w("    -> " + knotName(rnd(knots)));
  }
  for (let f = 0; f < functions; f++) {
    w("=== function f" + f + "(v) ===");
    if (f === 0) w("~ return (v * 2 + " + rnd(5) + ") % 1000");
    else if (f === 1) { w("{ v > 3:"); w("    ~ return v - 1"); w("}"); w("~ return v + " + (1 + rnd(3))); }
    else { w("~ " + pick(ints) + " = (" + pick(ints) + " + v) % 1000"); w("~ return MIN(v, 50)"); }
  }
  return out.join("\n") + "\n";
}

function main(argv) {
  if (argv.length !== 2 || !/^[0-9]+$/.test(argv[1])) {
    process.stderr.write("usage: random-story.js OUT.ink SEED\n");
    return 2;
  }
  fs.writeFileSync(argv[0], generate(Number(argv[1])));
  return 0;
}

process.exitCode = main(process.argv.slice(2));
