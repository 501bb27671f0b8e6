"use strict";
// randomScript(inkSource, seed): a random ink-play script for a story: continue, all, choices and
// choose (an index from 0 to 2, so sometimes out of range, now and then with no `choices` before
// it, which leaves the choices' numbering in the state to ChooseChoiceIndex), goto to its knots, flows, save and
// load, set, get and observe of its globals, short plays and error counts. It starts with
// `continue`, so a story that seeds its random generator first does so before any goto.
function randomScript(source, seed, length = 60) {
  let x = seed % 2147483647 || 1;
  const rnd = (n) => { x = (x * 48271) % 2147483647; return x % n; };
  const pick = (a) => a[rnd(a.length)];
  const knots = [...source.matchAll(/^=== *(\w+) *(\([^)]*\))? *===/gm)]
    .filter((m) => !m[2] && !/function/.test(m[0])).map((m) => m[1]);
  const vars = [...source.matchAll(/^VAR (\w+) = (.*)$/gm)].map((m) => [m[1], m[2].trim()]);
  const valueLike = (init) => {
    if (/^-?\d+$/.test(init)) return String(rnd(20));
    if (/^(true|false)$/.test(init)) return pick(["true", "false"]);
    if (/^"/.test(init)) return "\"set " + rnd(9) + "\"";
    return null;
  };
  const out = ["continue"];
  for (let i = 0; i < length; i++) {
    switch (rnd(16)) {
      case 0: case 1: out.push("continue"); break;
      case 2: out.push("all"); break;
      case 3: case 4: out.push("choices", "choose " + rnd(3)); break;
      case 5: out.push("choose " + rnd(3)); break;
      case 6: if (knots.length) out.push("goto " + pick(knots)); break;
      case 7: out.push("flow " + pick(["side", "chat", "extra"])); break;
      case 8: out.push("default-flow", "flows", "is-default"); break;
      case 9: out.push("save"); break;
      case 10: out.push("load"); break;
      case 11: if (vars.length) {
        const [name, init] = pick(vars);
        const value = valueLike(init);
        if (value !== null) out.push("set " + name + " " + value);
      } break;
      case 12: if (vars.length) out.push("get " + pick(vars)[0]); break;
      case 13: if (vars.length && rnd(3) === 0) out.push("observe " + pick(vars)[0]); break;
      case 14: out.push("play " + rnd(100) + " " + (1 + rnd(4))); break;
      default: out.push("errors"); break;
    }
  }
  out.push("choices", "errors");
  return out.join("\n") + "\n";
}

module.exports = { randomScript };
