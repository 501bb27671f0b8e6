#!/usr/bin/env node
"use strict";
// chat-story.js OUT.ink [BLOCKS]
// Writes a long chat-like ink story: BLOCKS knots (default 100) of 20 lines each, every line and
// every choice carrying eight positional tags ("#room #speaker #kind #textid #0 #0 #0 #0"), with
// two choices per knot (200 by default), shuffles, cycles, conditionals on variables set by the
// choices, tunnels and a loop back to the start, so `play SEED STEPS` can run as long as needed.
// The output depends only on BLOCKS.
const fs = require("fs");

function main(argv) {
  if (argv.length < 1 || argv.length > 2) {
    process.stderr.write("usage: chat-story.js OUT.ink [BLOCKS]\n");
    return 2;
  }
  const blocks = argv.length > 1 ? parseInt(argv[1], 10) : 100;
  if (!(blocks >= 2)) {
    process.stderr.write("chat-story.js: BLOCKS must be at least 2\n");
    return 2;
  }
  let x = 12345;
  const rand = (n) => { x = (x * 48271) % 2147483647; return x % n; };
  const words = ["hey", "so", "really", "tonight", "coffee", "later", "maybe", "sure", "okay", "wait"];
  const word = () => words[rand(words.length)];
  const out = [];
  const w = (s) => out.push(s);

  w("# chat story");
  w("# generated: " + blocks + " blocks");
  w("VAR affinity = 0");
  w("VAR rounds = 0");
  w("VAR name = \"Sam\"");
  w("VAR mood = \"calm\"");
  w("LIST seen = " + Array.from({ length: 10 }, (_, i) => "topic" + i).join(", "));
  w("~ SEED_RANDOM(42)");
  w("-> block_0");
  w("");
  let textId = 10001;
  for (let b = 0; b < blocks; b++) {
    const room = 1 + (b % 5);
    w("=== block_" + b + " ===");
    for (let l = 0; l < 20; l++) {
      const speaker = l % 3 === 0 ? 2001 : 2002 + (b % 7);
      const kind = l % 4 === 0 ? 3 : 1;
      const tags = "#" + room + " #" + speaker + " #" + kind + " #" + (textId++) + " #0 #0 #0 #0";
      let text;
      switch (rand(6)) {
        case 0: text = "Message " + b + "." + l + " {~" + word() + "|" + word() + "|" + word() + "}"; break;
        case 1: text = "Message " + b + "." + l + " {&" + word() + "|" + word() + "}, " + word(); break;
        case 2: text = "Message " + b + "." + l + " to {name}: {affinity > " + rand(5) + ": warm|cool}"; break;
        case 3: text = "Message " + b + "." + l + " mood {mood}, round {rounds}"; break;
        case 4: text = "Message " + b + "." + l + " {seen ? topic" + rand(10) + ": again|new} " + word(); break;
        default: text = "Message " + b + "." + l + " " + word() + " " + word(); break;
      }
      w(text + " " + tags);
      if (l === 9) w("-> aside_" + (b % 4) + " ->");
    }
    const next1 = (b + 1) % blocks, next2 = (b + 2) % blocks;
    const choiceTags = (n) => "#" + room + " #2001 #2 #" + (20000 + 2 * b + n) + " #0 #0 #0 #0";
    w("* [Reply " + b + " warmly " + choiceTags(0) + "]");
    w("    ~ affinity++");
    w("    ~ seen += topic" + (b % 10));
    w("    -> block_" + next1);
    w((b % 3 === 0 ? "+" : "*") + " [Reply " + b + " coolly " + choiceTags(1) + "]");
    w("    ~ affinity--");
    w("    ~ mood = \"" + (b % 2 ? "tense" : "calm") + "\"");
    w("    -> block_" + next2);
    w("+ -> block_" + next1);
    w("");
  }
  for (let a = 0; a < 4; a++) {
    w("=== aside_" + a + " ===");
    w("{shuffle:");
    w("    - Aside " + a + " one #1 #2001 #4 #" + (30000 + a * 3) + " #0 #0 #0 #0");
    w("    - Aside " + a + " two #1 #2001 #4 #" + (30001 + a * 3) + " #0 #0 #0 #0");
    w("    - Aside " + a + " three #1 #2001 #4 #" + (30002 + a * 3) + " #0 #0 #0 #0");
    w("}");
    w("~ rounds = rounds + (affinity > 2)");
    w("->->");
  }
  fs.writeFileSync(argv[0], out.join("\n") + "\n");
  return 0;
}

process.exitCode = main(process.argv.slice(2));
