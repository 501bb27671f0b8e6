#!/usr/bin/env node
"use strict";
// compile-ink.js [-q] IN.ink OUT.json [IN.ink OUT.json ...]
// Compiles each ink source to story JSON (see lib/compile.js). Exit code 1 when one fails.
const fs = require("fs");
const path = require("path");
const { compileInkFile, InkCompileError } = require("./lib/compile");

function main(argv) {
  let quiet = false;
  if (argv[0] === "-q") { quiet = true; argv = argv.slice(1); }
  if (argv.length === 0 || argv.length % 2 !== 0) {
    process.stderr.write("usage: compile-ink.js [-q] IN.ink OUT.json [IN.ink OUT.json ...]\n");
    return 2;
  }
  let failed = 0;
  for (let i = 0; i < argv.length; i += 2) {
    const input = argv[i], output = argv[i + 1];
    try {
      const { json, warnings } = compileInkFile(input);
      for (const w of warnings) process.stderr.write(w + "\n");
      fs.mkdirSync(path.dirname(path.resolve(output)), { recursive: true });
      fs.writeFileSync(output, json);
      if (!quiet) process.stdout.write("compiled " + input + " -> " + output + "\n");
    } catch (e) {
      if (e instanceof InkCompileError) process.stderr.write(e.message + "\n");
      else process.stderr.write(input + ": " + (e && e.stack ? e.stack : e) + "\n");
      failed++;
    }
  }
  return failed ? 1 : 0;
}

process.exitCode = main(process.argv.slice(2));
