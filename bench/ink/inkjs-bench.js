#!/usr/bin/env node
"use strict";
// inkjs-bench.js STORY.json [STEPS] [SEED]
// The inkjs side of bench/ink/run: the same measures as the C++ ink-bench, one "key value" line
// each. Continue throughput plays the story the way ink-play's `play SEED STEPS` does (continue
// while it can, then pick choice x mod n, x advanced by 48271 mod 2^31-1), after a warm-up run of
// a fifth of the steps on another story object so the JIT has compiled the hot paths.
const fs = require("fs");
const { Story } = require("../../tools/ink-js/lib/inkjs");

function nowMs() { return Number(process.hrtime.bigint()) / 1e6; }

function playSteps(story, seed, steps) {
  let x = seed, lines = 0, tags = 0;
  for (let step = 0; step < steps; step++) {
    while (story.canContinue) {
      story.Continue();
      tags += story.currentTags.length;
      lines++;
    }
    const choices = story.currentChoices;
    if (choices.length === 0) break;
    x = Number((BigInt(x) * 48271n) % 2147483647n);
    story.ChooseChoiceIndex(x % choices.length);
  }
  return { lines, tags };
}

function makeStory(json) {
  const story = new Story(json);
  story.allowExternalFunctionFallbacks = true;
  story.onError = () => {};
  return story;
}

function main(argv) {
  if (argv.length < 1) {
    process.stderr.write("usage: inkjs-bench.js STORY.json [STEPS] [SEED]\n");
    return 2;
  }
  const json = fs.readFileSync(argv[0], "utf-8").replace(/^\ufeff/, "");
  const steps = argv.length > 1 ? parseInt(argv[1], 10) : 1000;
  const seed = argv.length > 2 ? parseInt(argv[2], 10) : 1;

  const loads = 10;
  makeStory(json);
  let t = nowMs();
  for (let i = 0; i < loads; i++) makeStory(json);
  const loadMs = (nowMs() - t) / loads;

  playSteps(makeStory(json), seed + 1, Math.max(1, Math.floor(steps / 5)));
  const story = makeStory(json);
  t = nowMs();
  const { lines, tags } = playSteps(story, seed, steps);
  const playMs = nowMs() - t;

  const saves = 50;
  let stateJson = story.state.toJson();
  t = nowMs();
  for (let i = 0; i < saves; i++) stateJson = story.state.toJson();
  const toJsonMs = (nowMs() - t) / saves;

  const target = makeStory(json);
  target.state.LoadJson(stateJson);
  t = nowMs();
  for (let i = 0; i < saves; i++) target.state.LoadJson(stateJson);
  const fromJsonMs = (nowMs() - t) / saves;

  const out = [
    ["lines", lines],
    ["tags", tags],
    ["continue_us_per_line", (playMs * 1000 / lines).toFixed(3)],
    ["lines_per_s", Math.round(lines / (playMs / 1000))],
    ["load_ms", loadMs.toFixed(3)],
    ["state_json_bytes", Buffer.byteLength(stateJson, "utf-8")],
    ["state_to_json_ms", toJsonMs.toFixed(3)],
    ["state_from_json_ms", fromJsonMs.toFixed(3)],
    ["peak_rss_kb", process.resourceUsage().maxRSS],
  ];
  process.stdout.write(out.map(([k, v]) => k + " " + v).join("\n") + "\n");
  return 0;
}

process.exitCode = main(process.argv.slice(2));
