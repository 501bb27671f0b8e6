#!/usr/bin/env node
"use strict";
// Driver of the story tests (run by CTest, see CMakeLists.txt beside this file).
//
//   run-case.js compile OUTDIR CHAT_BLOCKS RANDOM_STORIES SRC.ink...
//       compile the corpus, the generated chat story (OUTDIR/chat.json), the random stories
//       (OUTDIR/random-1.json ...) and as many float stories (OUTDIR/floats-1.json ...) with the
//       inkjs compiler, skipping what is up to date
//   run-case.js floats CPP STORY             `all` and `errors` on both programs, identical
//       transcripts but for the sign of a zero (KNOWN_FAILURES.md); states are not compared
//   run-case.js diff CPP STORY SCRIPT        both ink-play programs, identical transcripts, and
//       the same state JSON at the end (same layout and values; key order is free)
//   run-case.js play CPP STORY SEED STEPS    `play SEED STEPS` then `errors` on both programs
//   run-case.js roundtrip CPP STORY SCRIPT   the script cut at "//--- state" lines into runs that
//       hand the state on with --save-state/--load-state; chains that mix the runtimes (and ours
//       alone) must print what inkjs alone prints
//   run-case.js expect CPP STORY SCRIPT EXPECTED
//       our ink-play against a hand-checked transcript ("..." stands for any lines)
//   run-case.js compile-floats WORKDIR       scripts/compile-ink keeps whole-number floats
//   run-case.js resources ROOT               resources/InkStory matches content/ (not stale)
//   run-case.js legacy CPP STORY SCRIPT VERSION
//       the story rewritten with the tags of inkVersion VERSION (18 to 20), then as `diff`; the
//       script's `global-tags` lines are left out (see KNOWN_FAILURES.md)
//   run-case.js ops CPP STORY SOURCE.ink COUNT
//       COUNT random scripts of operations (gen/random-script.js) on both programs, as `diff`
//   run-case.js cli CPP STORY WORKDIR        both programs refuse bad input alike (exit code 2)
const fs = require("fs");
const path = require("path");
const os = require("os");
const { spawnSync } = require("child_process");

const repo = path.resolve(__dirname, "..", "..");
const inkJsDir = path.join(repo, "tools", "ink-js");
const jsPlay = path.join(inkJsDir, "ink-play.js");
const kNodeFlags = ["--harmony-json-parse-with-source"];
const kStateMarker = "//--- state";

class Failure extends Error {}

function run(cmd, args, input) {
  const r = spawnSync(cmd, args, { input: input === undefined ? "" : input, encoding: "utf-8",
    maxBuffer: 1 << 30 });
  // A program that refuses its arguments may exit before reading its input: EPIPE is no failure.
  if (r.error && !(r.error.code === "EPIPE" && (r.status !== null || r.signal !== null))) {
    throw new Failure("cannot run " + cmd + ": " + r.error.message);
  }
  return { status: r.status, signal: r.signal, stdout: r.stdout, stderr: r.stderr };
}

// One ink-play run: which = "cpp" or "js"; options = extra arguments before the story.
function play(which, cpp, story, script, options = []) {
  const r = which === "js"
    ? run(process.execPath, [...kNodeFlags, jsPlay, ...options, story], script)
    : run(cpp, [...options, story], script);
  const label = which === "js" ? "inkjs ink-play" : "C++ ink-play";
  if (r.status !== 0) {
    throw new Failure(label + " exited with " + (r.signal ? "signal " + r.signal : "code " + r.status) +
      " on " + path.basename(story) + "\n--- its standard error:\n" + r.stderr.slice(0, 4000));
  }
  return r;
}

// Scratch folders of this run: removed when the case passes, kept (and named) when it fails.
const workDirs = [];
function workDir(tag) {
  const base = process.env.INK_TEST_WORK || os.tmpdir();
  fs.mkdirSync(base, { recursive: true });
  const dir = fs.mkdtempSync(path.join(base, tag.replace(/[^A-Za-z0-9_.-]/g, "_") + "-"));
  workDirs.push(dir);
  return dir;
}

function showDiff(expectedLabel, expected, actualLabel, actual) {
  const dir = workDir("diff");
  const a = path.join(dir, expectedLabel), b = path.join(dir, actualLabel);
  fs.writeFileSync(a, expected);
  fs.writeFileSync(b, actual);
  const d = run("diff", ["-u", a, b]);
  const text = d.stdout || firstDifference(expected, actual);
  const lines = text.split("\n");
  return lines.slice(0, 200).join("\n") + (lines.length > 200 ? "\n... (" + (lines.length - 200) + " more diff lines; files in " + dir + ")" : "");
}

function firstDifference(a, b) {
  const x = a.split("\n"), y = b.split("\n");
  for (let i = 0; i < Math.max(x.length, y.length); i++) {
    if (x[i] !== y[i]) return "first difference at line " + (i + 1) + ":\n- " + x[i] + "\n+ " + y[i];
  }
  return "(no difference)";
}

function requireSame(refLabel, ref, label, got, what) {
  if (ref !== got) {
    throw new Failure(what + ": transcripts differ (" + refLabel + " vs " + label + ")\n" +
      showDiff(refLabel, ref, label, got));
  }
}

function cmdCompile([outDir, chatBlocks, randomStories, ...sources]) {
  const { compileInkFile } = require(path.join(inkJsDir, "lib", "compile"));
  fs.mkdirSync(outDir, { recursive: true });
  const generate = (generator, ink, arg) => {
    const r = run(process.execPath, [path.join(__dirname, "gen", generator), ink, String(arg)]);
    if (r.status !== 0) throw new Failure(generator + " failed:\n" + r.stderr);
    return ink;
  };
  // Generated sources are written anew each time; their JSON only when the source changed.
  const generated = [generate("chat-story.js", path.join(outDir, "chat.ink"), chatBlocks)];
  for (let i = 1; i <= Number(randomStories); i++) {
    generated.push(generate("random-story.js", path.join(outDir, "random-" + i + ".ink"), i));
    generated.push(generate("float-story.js", path.join(outDir, "floats-" + i + ".ink"), i));
  }
  const generator = (src) => path.join(__dirname, "gen",
    { chat: "chat-story.js", random: "random-story.js", floats: "float-story.js" }[path.basename(src).split(/[-.]/)[0]]);
  let compiled = 0;
  for (const src of [...sources, ...generated]) {
    const out = path.join(outDir, path.basename(src, ".ink") + ".json");
    const isGenerated = generated.includes(src);
    const newestInput = isGenerated ? fs.statSync(generator(src)).mtimeMs : fs.statSync(src).mtimeMs;
    const libTime = Math.max(...["package-lock.json", "lib/compile.js", "lib/runtime-setup.js"]
      .map((f) => fs.statSync(path.join(inkJsDir, f)).mtimeMs));
    if (fs.existsSync(out) && fs.statSync(out).mtimeMs >= Math.max(newestInput, libTime) &&
        fs.statSync(out).size > 0) continue;
    fs.writeFileSync(out, compileInkFile(src).json);
    compiled++;
  }
  console.log("compiled " + compiled + " stories into " + outDir + " (the others were up to date)");
}

// Parses state JSON keeping apart floats (written with "." or an exponent) and integers.
function parseState(text, label) {
  try {
    return JSON.parse(text.replace(/^\ufeff/, ""), (key, value, context) =>
      typeof value === "number" && context && /[.eE]/.test(context.source) ? { float: value } : value);
  } catch (e) {
    throw new Failure(label + " wrote a state that is not JSON: " + e.message);
  }
}

// Differences between two states: same keys, same types, same values; floats agree to 32 bits
// (inkjs computes in 64). storySeed is compared only when the story seeds its random generator,
// since otherwise each runtime takes it from the clock.
function stateDifferences(ref, got, seeded) {
  const diffs = [];
  const show = (v) => JSON.stringify(v === undefined ? null : v).slice(0, 100);
  const walk = (x, y, where) => {
    if (where === ".storySeed" && !seeded) return;
    const isFloat = (v) => v !== null && typeof v === "object" && "float" in v && Object.keys(v).length === 1;
    if (isFloat(x) && isFloat(y)) {
      if (Math.fround(x.float) !== Math.fround(y.float) && Math.abs(x.float - y.float) > 1e-6 * Math.abs(x.float)) {
        diffs.push(where + ": float " + x.float + " vs " + y.float);
      }
      return;
    }
    if (Array.isArray(x) && Array.isArray(y)) {
      if (x.length !== y.length) diffs.push(where + ": " + x.length + " elements vs " + y.length + ": " + show(x) + " vs " + show(y));
      else x.forEach((v, i) => walk(v, y[i], where + "[" + i + "]"));
      return;
    }
    if (x && y && typeof x === "object" && typeof y === "object" && !Array.isArray(x) && !Array.isArray(y) &&
        !isFloat(x) && !isFloat(y)) {
      for (const k of new Set([...Object.keys(x), ...Object.keys(y)])) {
        if (!(k in y)) diffs.push(where + "." + k + ": only in inkjs's state: " + show(x[k]));
        else if (!(k in x)) diffs.push(where + "." + k + ": only in ours: " + show(y[k]));
        else walk(x[k], y[k], where + "." + k);
      }
      return;
    }
    if (JSON.stringify(x) !== JSON.stringify(y)) diffs.push(where + ": " + show(x) + " vs " + show(y));
  };
  walk(ref, got, "");
  return diffs;
}

function requireSameState(story, jsStateFile, oursStateFile, what) {
  const seeded = fs.readFileSync(story, "utf-8").includes('"srnd"');
  const diffs = stateDifferences(parseState(fs.readFileSync(jsStateFile, "utf-8"), "inkjs"),
    parseState(fs.readFileSync(oursStateFile, "utf-8"), "ours"), seeded);
  if (diffs.length > 0) {
    throw new Failure(what + ": the state JSON at the end differs (inkjs vs ours), " + diffs.length +
      " places:\n  " + diffs.slice(0, 30).join("\n  "));
  }
}

// Both programs on one script; the transcripts and the final states must agree.
function playBoth(cpp, story, script, what) {
  const dir = workDir(what);
  const jsState = path.join(dir, "inkjs-state.json"), oursState = path.join(dir, "ours-state.json");
  const js = play("js", cpp, story, script, ["--save-state", jsState]);
  const ours = play("cpp", cpp, story, script, ["--save-state", oursState]);
  requireSame("inkjs", js.stdout, "ours", ours.stdout, what);
  requireSameState(story, jsState, oursState, what);
  return js;
}

function cmdDiff([cpp, story, scriptFile]) {
  const script = fs.readFileSync(scriptFile, "utf-8");
  const js = playBoth(cpp, story, script, path.basename(scriptFile));
  console.log(path.basename(story) + ": " + js.stdout.split("\n").length + " transcript lines and the final state identical");
}

function cmdPlay([cpp, story, seed, steps]) {
  const script = "play " + seed + " " + steps + "\nerrors\n";
  const js = playBoth(cpp, story, script, "play " + seed + " " + steps);
  console.log(path.basename(story) + " play " + seed + " " + steps + ": " +
    js.stdout.split("\n").filter((l) => l.startsWith("L ")).length + " lines identical");
}

function cmdFloats([cpp, story]) {
  const script = "all\nerrors\n";
  const zeroSign = (t) => t.replace(/(^|[^0-9.])-0(?![0-9.])/gm, "$10");
  const js = play("js", cpp, story, script), ours = play("cpp", cpp, story, script);
  requireSame("inkjs", zeroSign(js.stdout), "ours", zeroSign(ours.stdout), path.basename(story) + " (-0 read as 0)");
  console.log(path.basename(story) + ": " + js.stdout.split("\n").length + " transcript lines identical");
}

function splitAtStates(script) {
  const parts = [[]];
  for (const line of script.split("\n")) {
    if (line.trim() === kStateMarker) parts.push([]);
    else parts[parts.length - 1].push(line);
  }
  return parts.map((p) => p.join("\n") + "\n");
}

// Runs the parts one after the other, each run by chain[i % chain.length], handing the state on.
function runChain(chain, cpp, story, parts, tag) {
  const dir = workDir(tag);
  let out = "";
  parts.forEach((part, i) => {
    const options = [];
    if (i > 0) options.push("--load-state", path.join(dir, "state" + (i - 1) + ".json"));
    if (i < parts.length - 1) options.push("--save-state", path.join(dir, "state" + i + ".json"));
    out += "== part " + i + "\n" + play(chain[i % chain.length], cpp, story, part, options).stdout;
  });
  return out;
}

function cmdRoundtrip([cpp, story, scriptFile]) {
  const parts = splitAtStates(fs.readFileSync(scriptFile, "utf-8"));
  if (parts.length < 2) throw new Failure(scriptFile + " has no '" + kStateMarker + "' line");
  const name = path.basename(scriptFile, ".script");
  const ref = runChain(["js"], cpp, story, parts, name + "-js");
  for (const chain of [["cpp", "js"], ["js", "cpp"], ["cpp"]]) {
    const label = chain.length === 1 ? "ours-only" : chain.join("-then-");
    requireSame("inkjs-only", ref, label, runChain(chain, cpp, story, parts, name + "-" + label),
      name + " with the state handed on " + (parts.length - 1) + " times");
  }
  console.log(name + ": states handed on between runtimes, " + parts.length + " runs each, transcripts identical");
}

// "..." in the expected transcript stands for any number of lines.
function matchesExpected(expectedLines, actualLines) {
  const memo = new Map();
  const go = (i, j) => {
    const key = i * 100003 + j;
    if (memo.has(key)) return memo.get(key);
    let r;
    if (i === expectedLines.length) r = j === actualLines.length;
    else if (expectedLines[i] === "...") r = go(i + 1, j) || (j < actualLines.length && go(i, j + 1));
    else r = j < actualLines.length && expectedLines[i] === actualLines[j] && go(i + 1, j + 1);
    memo.set(key, r);
    return r;
  };
  return go(0, 0);
}

function cmdExpect([cpp, story, scriptFile, expectedFile]) {
  const script = fs.readFileSync(scriptFile, "utf-8");
  const ours = play("cpp", cpp, story, script);
  const toLines = (t) => t.replace(/\n$/, "").split("\n");
  const expected = fs.readFileSync(expectedFile, "utf-8");
  if (!matchesExpected(toLines(expected), toLines(ours.stdout))) {
    throw new Failure(path.basename(scriptFile) + ": transcript differs from " + path.basename(expectedFile) +
      " (\"...\" there stands for any lines)\n" + showDiff("expected", expected, "ours", ours.stdout) +
      (ours.stderr ? "\n--- standard error:\n" + ours.stderr.slice(0, 2000) : ""));
  }
  console.log(path.basename(scriptFile) + ": as expected");
}

function cmdCompileFloats([dir]) {
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(path.join(dir, "content", "ink"), { recursive: true });
  const source = path.join(dir, "content", "ink", "Week99.ink");
  fs.writeFileSync(path.join(dir, "content", "ink", "globals.ink"), "VAR half = 0.5\n");
  fs.writeFileSync(source, "INCLUDE globals.ink\nVAR whole = 2.0\n{5 / 2.0} {whole / 4} {half}\n-> END\n");
  const stories = path.join(inkJsDir, "compile-stories.js");
  const node = (args) => run(process.execPath, [...kNodeFlags, stories, ...args]);
  let r = node([dir]);
  if (r.status !== 0) throw new Failure("compile-stories failed:\n" + r.stdout + r.stderr);
  const out = path.join(dir, "resources", "InkStory", "Week99.json");
  const json = fs.readFileSync(out, "utf-8");
  if (!json.startsWith("\ufeff")) throw new Failure(out + " does not start with a byte-order mark as the compiler writes it");
  if (!/[\[,]2\.0[,\]]/.test(json) || /"ev",5,2,"\/"/.test(json)) {
    throw new Failure(out + " lost the \".0\" of a whole-number float:\n" + json.slice(0, 600));
  }
  const transcript = play("js", null, out, "all\n").stdout;
  if (transcript !== "L 2.5 0.5 0.5\n") throw new Failure("{5 / 2.0} {whole / 4} {half} printed " + JSON.stringify(transcript));
  r = node(["--check", dir]);
  if (r.status !== 0) throw new Failure("--check fails right after compiling:\n" + r.stderr);
  fs.appendFileSync(path.join(dir, "content", "ink", "globals.ink"), "VAR added = 1\n");
  r = node(["--check", dir]);
  if (r.status === 0 || !r.stderr.includes("Week99.json is stale")) {
    throw new Failure("--check did not notice a changed INCLUDEd file:\n" + r.stdout + r.stderr);
  }
  fs.writeFileSync(source, "{5 / \n");
  r = node([dir]);
  if (r.status === 0 || !r.stderr.includes("Week99.ink")) throw new Failure("a broken story compiled without an error naming it:\n" + r.stderr);
  console.log("compile-ink keeps whole-number floats, notices stale JSON and names broken stories");
}

function cmdResources([root]) {
  const r = run(process.execPath, [...kNodeFlags, path.join(inkJsDir, "compile-stories.js"), "--check", root]);
  process.stdout.write(r.stdout);
  if (r.status !== 0) throw new Failure(r.stderr);
}

function cmdLegacy([cpp, story, scriptFile, version]) {
  const { toLegacyTags } = require(path.join(__dirname, "gen", "legacy-tags"));
  const name = path.basename(story, ".json") + "-v" + version;
  const legacyStory = path.join(workDir(name), name + ".json");
  fs.writeFileSync(legacyStory, toLegacyTags(fs.readFileSync(story, "utf-8"), Number(version)));
  const script = fs.readFileSync(scriptFile, "utf-8").split("\n")
    .filter((line) => line.trim() !== "global-tags").join("\n");
  const js = playBoth(cpp, legacyStory, script, name);
  console.log(name + ": " + js.stdout.split("\n").length + " transcript lines and the final state identical");
}

function cmdOps([cpp, story, source, count]) {
  const { randomScript } = require(path.join(__dirname, "gen", "random-script"));
  const ink = fs.readFileSync(source, "utf-8");
  const name = path.basename(story, ".json");
  for (let seed = 1; seed <= Number(count); seed++) {
    const script = randomScript(ink, seed);
    try {
      playBoth(cpp, story, script, name + "-ops-" + seed);
    } catch (e) {
      if (e instanceof Failure) e.message += "\n--- the script (random-script.js, seed " + seed + "):\n" + script;
      throw e;
    }
  }
  console.log(name + ": " + count + " random scripts, transcripts and final states identical");
}

// Bad input: both programs print nothing on standard output, a message on standard error, and
// exit with code 2.
function cmdCli([cpp, story, dir]) {
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(dir, { recursive: true });
  const file = (name, text) => { const p = path.join(dir, name); fs.writeFileSync(p, text); return p; };
  const notJson = file("not-json.json", "{\"inkVersion\": 21, \"root\": [");
  const oldVersion = file("version-9.json", "{\"inkVersion\": 9, \"root\": [\"done\", null], \"listDefs\": {}}");
  const badState = file("bad-state.json", "{\"flows\": 12}");
  const cases = [
    ["an unknown operation", [story], "all\nfly away\n"],
    ["choose without an index", [story], "choose\n"],
    ["set with a malformed value", [story], "set x 'single'\n"],
    ["a story that is not JSON", [notJson], "all\n"],
    ["a story of an unsupported ink version", [oldVersion], "all\n"],
    ["a story file that does not exist", [path.join(dir, "missing.json")], "all\n"],
    ["a state that does not fit", ["--load-state", badState, story], "all\n"],
    ["an unknown option", ["--fast", story], "all\n"],
  ];
  for (const [what, args, script] of cases) {
    for (const which of ["js", "cpp"]) {
      const r = which === "js" ? run(process.execPath, [...kNodeFlags, jsPlay, ...args], script) : run(cpp, args, script);
      const label = (which === "js" ? "inkjs" : "C++") + " ink-play on " + what;
      if (r.status !== 2) throw new Failure(label + ": exit code " + r.status + " (signal " + r.signal + "), expected 2\n" + r.stderr);
      if (r.stdout !== "") throw new Failure(label + ": printed a transcript:\n" + r.stdout);
      if (r.stderr.trim() === "") throw new Failure(label + ": no message on standard error");
    }
  }
  console.log(cases.length + " kinds of bad input: both programs exit with code 2 and a message");
}

const commands = { compile: cmdCompile, diff: cmdDiff, play: cmdPlay, roundtrip: cmdRoundtrip,
  expect: cmdExpect, cli: cmdCli, legacy: cmdLegacy, ops: cmdOps, floats: cmdFloats, "compile-floats": cmdCompileFloats, resources: cmdResources };

function main(argv) {
  const command = commands[argv[0]];
  if (!command) {
    process.stderr.write("usage: run-case.js " + Object.keys(commands).join("|") + " ...\n");
    return 2;
  }
  try {
    command(argv.slice(1));
    for (const dir of workDirs) fs.rmSync(dir, { recursive: true, force: true });
    return 0;
  } catch (e) {
    process.stderr.write((e instanceof Failure ? "FAIL: " + e.message : e.stack || String(e)) + "\n");
    if (workDirs.length) process.stderr.write("scratch files kept in: " + workDirs.join(" ") + "\n");
    return 1;
  }
}

process.exitCode = main(process.argv.slice(2));
