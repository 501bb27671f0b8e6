"use strict";
// Compiles one ink source (with its INCLUDEs) to the story JSON that the compiler's command line
// writes: a UTF-8 byte-order mark, then the JSON. Whole-number floats keep their ".0"
// (runtime-setup patches the writer).
const fs = require("fs");
const path = require("path");
require("./runtime-setup").setup();
const { Compiler, CompilerOptions } = require("inkjs/compiler/Compiler");

const kByteOrderMark = "\ufeff";

class InkCompileError extends Error {}

function fileHandlerFor(rootDir) {
  return {
    ResolveInkFilename: (name) => path.resolve(rootDir, name),
    LoadInkFileContents: (file) => fs.readFileSync(file, "utf-8").replace(/^\ufeff/, ""),
  };
}

// Returns { json, warnings }; throws InkCompileError listing every error with its place.
function compileInkFile(inputPath) {
  const messages = [];
  const source = fs.readFileSync(inputPath, "utf-8").replace(/^\ufeff/, "");
  const options = new CompilerOptions(inputPath, [], false,
    (message, type) => messages.push({ message, type }), fileHandlerFor(path.dirname(inputPath)));
  const compiler = new Compiler(source, options);
  let story = null;
  try {
    story = compiler.Compile();
  } catch (e) {
    if (!(e instanceof Error) || e.message !== "Compilation failed.") throw e;
  }
  const errors = compiler.errors;
  if (!story || errors.length > 0) {
    throw new InkCompileError(inputPath + ": ink compilation failed:\n  " +
      (errors.length ? errors.join("\n  ") : "(no message from the compiler)"));
  }
  return { json: kByteOrderMark + story.ToJson(), warnings: compiler.warnings.slice() };
}

module.exports = { compileInkFile, InkCompileError, kByteOrderMark };
