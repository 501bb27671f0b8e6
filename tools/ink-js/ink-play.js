#!/usr/bin/env node
"use strict";
// ink-play.js [--load-state FILE] [--save-state FILE] STORY.json [SCRIPT]
//
// Plays a compiled story on inkjs under a script of operations (from SCRIPT, or standard input),
// one per line, and prints a transcript on standard output, one record per line. It is the
// reference that the story tests compare the C++ ink-play against: same operations, same output.
// Blank lines and lines starting with "//" are skipped. An unknown operation or a story that
// cannot be loaded is a message on standard error and exit code 2. An exception thrown by the
// runtime counts as an error: its message goes to standard error and the script carries on.
require("./lib/runtime-setup").setup();

const fs = require("fs");
const { Story } = require("inkjs/engine/Story");
const { ErrorType } = require("inkjs/engine/Error");
const { formatInkValue, formatPlainValue } = require("./lib/format");
const { parseScript, ScriptError } = require("./lib/script");

const kUsage = "usage: ink-play [--load-state FILE] [--save-state FILE] STORY.json [SCRIPT]";

class Player {
  constructor(storyJson, out) {
    this.storyJson = storyJson;
    this.out = out;
    this.errors = 0;
    this.warnings = 0;
    this.observed = [];      // variable names, in the order they were registered
    this.savedState = null;
    this.story = this.makeStory();
  }

  makeStory() {
    const story = new Story(this.storyJson);
    story.allowExternalFunctionFallbacks = true;
    story.onError = (message, type) => {
      if (type === ErrorType.Warning) {
        this.warnings++;
        process.stderr.write("warning: " + message + "\n");
      } else {
        this.errors++;
        process.stderr.write("error: " + message + "\n");
      }
    };
    return story;
  }

  print(line) { this.out.push(line); }

  // The runtime Value of a global variable, or null when the story does not define it.
  globalValue(name) {
    const vs = this.story.state.variablesState;
    if (vs.patch !== null) {
      const patched = vs.patch.TryGetGlobal(name, null);
      if (patched.exists) return patched.result;
    }
    const v = vs._globalVariables.get(name);
    if (v !== undefined) return v;
    const d = vs._defaultGlobalVariables.get(name);
    return d === undefined ? null : d;
  }

  registerObserver(name) {
    this.story.ObserveVariable(name, (varName, newValue) => {
      const current = this.globalValue(varName);
      const text = current !== null && current.valueObject === newValue
        ? formatInkValue(current) : formatPlainValue(newValue);
      this.print("V " + varName + " " + text);
    });
  }

  continueOnce() {
    if (!this.story.canContinue) return;
    let text = this.story.Continue();
    if (text.endsWith("\n")) text = text.slice(0, -1);
    if (/^[ \t\r\n]*$/.test(text)) text = "";
    this.print("L " + text);
    for (const tag of this.story.currentTags || []) this.print("# " + tag);
  }

  continueAll() {
    while (this.story.canContinue) this.continueOnce();
  }

  printChoices() {
    const choices = this.story.currentChoices;
    choices.forEach((choice, i) => {
      this.print("C " + i + " " + choice.text);
      for (const tag of choice.tags || []) this.print("CT " + tag);
    });
    return choices.length;
  }

  choose(index) {
    this.print("> " + index);
    this.story.ChooseChoiceIndex(index);
  }

  play(seed, steps) {
    let x = seed;
    for (let step = 0; step < steps; step++) {
      this.continueAll();
      const n = this.printChoices();
      if (n === 0) {
        this.print("END");
        return;
      }
      x = Number((BigInt(x) * 48271n) % 2147483647n);
      this.choose(x % n);
    }
  }

  load() {
    if (this.savedState === null) throw new Error("load: no state was saved");
    const story = this.makeStory();
    story.state.LoadJson(this.savedState);
    this.story = story;
    for (const name of this.observed) this.registerObserver(name);
  }

  run(op) {
    const story = this.story;
    switch (op.name) {
      case "continue": this.continueOnce(); break;
      case "all": this.continueAll(); break;
      case "choices": this.printChoices(); break;
      case "choose": this.choose(op.index); break;
      case "goto": story.ChoosePathString(op.path, true); break;
      case "flow": story.SwitchFlow(op.flow); this.print("F " + story.currentFlowName); break;
      case "default-flow": story.SwitchToDefaultFlow(); this.print("F " + story.currentFlowName); break;
      case "flows": this.print("FL " + story.aliveFlowNames.slice().sort(compareCodePoints).join(",")); break;
      case "is-default": this.print("D " + (story.currentFlowIsDefaultFlow ? "true" : "false")); break;
      case "get": this.print("G " + op.variable + " " + formatInkValue(this.globalValue(op.variable))); break;
      case "set": story.variablesState.$(op.variable, op.value); break;
      case "observe":
        this.registerObserver(op.variable);
        this.observed.push(op.variable);
        break;
      case "global-tags": for (const tag of story.globalTags || []) this.print("GT " + tag); break;
      case "save": this.savedState = story.state.toJson(); break;
      case "load": this.load(); break;
      case "play": this.play(op.seed, op.steps); break;
      case "errors": this.print("E " + this.errors); this.print("W " + this.warnings); break;
      default: throw new Error("unhandled operation " + op.name);
    }
  }
}

// Byte order of UTF-8 text, as the C++ program sorts names.
function compareCodePoints(a, b) {
  const ba = Buffer.from(a, "utf-8"), bb = Buffer.from(b, "utf-8");
  return Buffer.compare(ba, bb);
}

function readText(file) {
  return fs.readFileSync(file, "utf-8").replace(/^\ufeff/, "");
}

function main(argv) {
  let loadStateFile = null, saveStateFile = null;
  while (argv.length > 0 && argv[0].startsWith("--")) {
    const option = argv.shift();
    if ((option === "--load-state" || option === "--save-state") && argv.length > 0) {
      if (option === "--load-state") loadStateFile = argv.shift();
      else saveStateFile = argv.shift();
    } else {
      process.stderr.write("ink-play: unknown option " + option + "\n" + kUsage + "\n");
      return 2;
    }
  }
  if (argv.length < 1 || argv.length > 2) {
    process.stderr.write(kUsage + "\n");
    return 2;
  }
  const [storyFile, scriptFile] = argv;

  let ops;
  try {
    const scriptText = scriptFile !== undefined ? fs.readFileSync(scriptFile, "utf-8")
      : fs.readFileSync(0, "utf-8");
    ops = parseScript(scriptText, scriptFile !== undefined ? scriptFile : "<stdin>");
  } catch (e) {
    process.stderr.write("ink-play: " + (e instanceof ScriptError ? e.message : String(e.message || e)) + "\n");
    return 2;
  }

  const out = [];
  const flush = () => {
    if (out.length) fs.writeSync(1, out.join("\n") + "\n");
    out.length = 0;
  };

  let player;
  try {
    player = new Player(readText(storyFile), out);
  } catch (e) {
    process.stderr.write("ink-play: cannot load story " + storyFile + ": " + (e.message || e) + "\n");
    return 2;
  }
  if (loadStateFile !== null) {
    try {
      player.story.state.LoadJson(readText(loadStateFile));
    } catch (e) {
      process.stderr.write("ink-play: cannot load state " + loadStateFile + ": " + (e.message || e) + "\n");
      return 2;
    }
  }

  for (const op of ops) {
    try {
      player.run(op);
    } catch (e) {
      player.errors++;
      process.stderr.write("exception: " + op.line + ": " + (e && e.message ? e.message : String(e)) + "\n");
    }
    if (out.length > 4096) flush();
  }
  flush();

  if (saveStateFile !== null) {
    try {
      fs.writeFileSync(saveStateFile, player.story.state.toJson());
    } catch (e) {
      process.stderr.write("ink-play: cannot write state " + saveStateFile + ": " + (e.message || e) + "\n");
      return 2;
    }
  }
  return 0;
}

process.exitCode = main(process.argv.slice(2));
