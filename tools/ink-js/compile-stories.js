#!/usr/bin/env node
"use strict";
// compile-stories.js [--check] ROOT
// The game's stories are the .ink files under ROOT/content whose names start with "Week"
// (content/ink/Week01.ink -> resources/InkStory/Week01.json); every other .ink file
// (globals.ink, pieces whose names start with "_") is only INCLUDEd by them.
// Without --check: compiles each story into ROOT/resources/InkStory.
// With --check: compiles into memory and fails (exit 1) when a committed JSON is missing, differs
// from what its source compiles to, or has no source any more.
const fs = require("fs");
const path = require("path");
const { compileInkFile, InkCompileError } = require("./lib/compile");

function findStories(contentDir) {
  const found = [];
  const walk = (dir) => {
    if (!fs.existsSync(dir)) return;
    for (const entry of fs.readdirSync(dir, { withFileTypes: true }).sort((a, b) => a.name < b.name ? -1 : 1)) {
      const full = path.join(dir, entry.name);
      if (entry.isDirectory()) walk(full);
      else if (entry.isFile() && entry.name.endsWith(".ink") && entry.name.startsWith("Week")) found.push(full);
    }
  };
  walk(contentDir);
  return found;
}

function main(argv) {
  const check = argv[0] === "--check";
  if (check) argv = argv.slice(1);
  if (argv.length !== 1) {
    process.stderr.write("usage: compile-stories.js [--check] ROOT\n");
    return 2;
  }
  const root = path.resolve(argv[0]);
  const outDir = path.join(root, "resources", "InkStory");
  const sources = findStories(path.join(root, "content"));
  const rel = (p) => path.relative(root, p);

  const byName = new Map();
  for (const src of sources) {
    const name = path.basename(src, ".ink");
    if (byName.has(name)) {
      process.stderr.write("compile-ink: two stories named " + name + ": " + rel(byName.get(name)) + " and " + rel(src) + "\n");
      return 1;
    }
    byName.set(name, src);
  }
  if (sources.length === 0) process.stdout.write("compile-ink: no stories under content/ (nothing to do)\n");

  let failed = 0;
  for (const [name, src] of byName) {
    const out = path.join(outDir, name + ".json");
    let json;
    try {
      const result = compileInkFile(src);
      for (const w of result.warnings) process.stderr.write(w + "\n");
      json = result.json;
    } catch (e) {
      process.stderr.write((e instanceof InkCompileError ? e.message : rel(src) + ": " + e.stack) + "\n");
      failed++;
      continue;
    }
    if (check) {
      const committed = fs.existsSync(out) ? fs.readFileSync(out, "utf-8") : null;
      if (committed === null) {
        process.stderr.write("compile-ink: " + rel(out) + " is missing: run scripts/compile-ink and commit it\n");
        failed++;
      } else if (committed !== json) {
        process.stderr.write("compile-ink: " + rel(out) + " is stale (" + rel(src) + " compiles to something else): run scripts/compile-ink and commit it\n");
        failed++;
      }
    } else {
      fs.mkdirSync(outDir, { recursive: true });
      const before = fs.existsSync(out) ? fs.readFileSync(out, "utf-8") : null;
      if (before !== json) fs.writeFileSync(out, json);
      process.stdout.write((before === json ? "up to date " : "compiled ") + rel(src) + " -> " + rel(out) + "\n");
    }
  }
  if (check && fs.existsSync(outDir)) {
    for (const file of fs.readdirSync(outDir).sort()) {
      if (file.endsWith(".json") && !byName.has(path.basename(file, ".json"))) {
        process.stderr.write("compile-ink: " + rel(path.join(outDir, file)) + " has no story source under content/ (a Week*.ink file)\n");
        failed++;
      }
    }
  }
  if (check && failed === 0) process.stdout.write("compile-ink: " + byName.size + " compiled stories are up to date\n");
  return failed ? 1 : 0;
}

process.exitCode = main(process.argv.slice(2));
