"use strict";
// Parses an ink-play script: one operation a line; blank lines and "//" lines are skipped.
class ScriptError extends Error {}

const kNoArgs = new Set(["continue", "all", "choices", "default-flow", "flows", "is-default",
  "global-tags", "save", "load", "errors"]);

function parseNonNegative(text, what, where) {
  if (!/^[0-9]+$/.test(text)) throw new ScriptError(where + ": " + what + " must be a non-negative integer, not '" + text + "'");
  return Number(text);
}

// VALUE of `set`: a decimal integer, true, false, or a "double-quoted string" (taken as it stands
// between the quotes).
function parseValue(text, where) {
  if (/^-?[0-9]+$/.test(text)) return Number(text);
  if (text === "true") return true;
  if (text === "false") return false;
  if (text.length >= 2 && text.startsWith('"') && text.endsWith('"')) return text.slice(1, -1);
  throw new ScriptError(where + ": value must be an integer, true, false or a \"string\", not '" + text + "'");
}

function parseLine(raw, where) {
  const line = raw.trim();
  const space = line.search(/[ \t]/);
  const name = space < 0 ? line : line.slice(0, space);
  const rest = space < 0 ? "" : line.slice(space + 1).trim();
  const op = { name, line };
  const need = (what) => {
    if (rest === "") throw new ScriptError(where + ": '" + name + "' needs " + what);
  };
  if (kNoArgs.has(name)) {
    if (rest !== "") throw new ScriptError(where + ": '" + name + "' takes no argument");
    return op;
  }
  switch (name) {
    case "choose":
      need("a choice index");
      op.index = parseNonNegative(rest, "the choice index", where);
      return op;
    case "goto": need("a path"); op.path = rest; return op;
    case "flow": need("a flow name"); op.flow = rest; return op;
    case "get": case "observe":
      need("a variable name");
      if (/[ \t]/.test(rest)) throw new ScriptError(where + ": '" + name + "' takes one variable name");
      op.variable = rest;
      return op;
    case "set": {
      const m = /^(\S+)[ \t]+(.+)$/.exec(rest);
      if (!m) throw new ScriptError(where + ": 'set' needs a variable name and a value");
      op.variable = m[1];
      op.value = parseValue(m[2], where);
      return op;
    }
    case "play": {
      const parts = rest.split(/[ \t]+/);
      if (parts.length !== 2 || parts[0] === "") throw new ScriptError(where + ": 'play' needs SEED and STEPS");
      op.seed = parseNonNegative(parts[0], "the seed", where);
      op.steps = parseNonNegative(parts[1], "the number of steps", where);
      return op;
    }
    default:
      throw new ScriptError(where + ": unknown operation '" + name + "'");
  }
}

function parseScript(text, fileName) {
  const ops = [];
  text.split("\n").forEach((raw, i) => {
    const line = raw.replace(/\r$/, "").trim();
    if (line === "" || line.startsWith("//")) return;
    ops.push(parseLine(line, fileName + ":" + (i + 1)));
  });
  return ops;
}

module.exports = { parseScript, ScriptError };
