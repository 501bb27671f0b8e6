"use strict";
// Everything the story tools need before they touch inkjs:
// - node must read JSON with source text access, or inkjs reads the whole-number floats of a
//   story ("2.0") as integers; without it the running script is started again with the flag;
// - inkjs's JSON writer drops the ".0" of whole-number floats, which turns them into integers
//   when the JSON is read back (a compiled `5 / 2.0` becomes integer division, a saved float
//   variable comes back as an int); the writer is patched to keep the ".0";
// - inkjs's JSON reader then refuses a negative whole-number float ("-2.0", as the C# runtime
//   writes it and as the patched writer does): its float pattern has no sign; the reader is
//   patched to take one.
const { spawnSync } = require("child_process");

const kJsonSourceFlag = "--harmony-json-parse-with-source";

function hasJsonSourceAccess() {
  return typeof JSON.rawJSON === "function";
}

// Returns true when the caller may go on; otherwise runs the same script again under the flag and
// exits with its exit code.
function ensureJsonSourceAccess() {
  if (hasJsonSourceAccess()) return true;
  if (process.execArgv.includes(kJsonSourceFlag)) {
    process.stderr.write("node " + process.version + " has no JSON source text access; inkjs would misread floats\n");
    process.exit(2);
  }
  const args = [kJsonSourceFlag, ...process.execArgv, process.argv[1], ...process.argv.slice(2)];
  const child = spawnSync(process.execPath, args, { stdio: "inherit" });
  if (child.error) {
    process.stderr.write("cannot start node again with " + kJsonSourceFlag + ": " + child.error.message + "\n");
    process.exit(2);
  }
  process.exit(child.status === null ? 2 : child.status);
}

// Text of a float as the reference runtime writes it: a whole number keeps a ".0".
function floatJsonText(value) {
  const text = String(value);
  return /^-?[0-9]+$/.test(text) ? text + ".0" : text;
}

let patched = false;
function patchFloatWriter() {
  if (patched) return;
  patched = true;
  const { SimpleJson } = require("inkjs/engine/SimpleJson");
  const original = SimpleJson.Writer.prototype.WriteFloat;
  SimpleJson.Writer.prototype.WriteFloat = function (value) {
    if (value !== null && Number.isFinite(value) && Number.isInteger(value)) {
      this.StartNewObject(false);
      this._addToCurrentObject(JSON.rawJSON(floatJsonText(value)));
      return;
    }
    original.call(this, value);
  };
}

let readerPatched = false;
function patchFloatReader() {
  if (readerPatched) return;
  readerPatched = true;
  const { JsonSerialisation } = require("inkjs/engine/JsonSerialisation");
  const { FloatValue } = require("inkjs/engine/Value");
  const original = JsonSerialisation.JTokenToRuntimeObject;
  // The reviver of SimpleJson.Reader turns "-2.0" into the token "-2.0f".
  JsonSerialisation.JTokenToRuntimeObject = function (token) {
    if (typeof token === "string" && /^-[0-9]+\.[0-9]+f$/.test(token)) return new FloatValue(parseFloat(token));
    return original.call(this, token);
  };
}

// Call at the top of every entry script: `if (!setup()) return;` is not needed, since it exits.
function setup() {
  ensureJsonSourceAccess();
  patchFloatWriter();
  patchFloatReader();
}

module.exports = { setup, floatJsonText, hasJsonSourceAccess };
