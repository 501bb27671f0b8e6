"use strict";
// Rewrites a compiled story (inkVersion 21) into the older form of inkVersion 18 to 20, where a
// tag is one object {"#": "text"} instead of "#", "^text", "/#". Only tags whose content is plain
// text are rewritten (as the older compilers could write no other); each rewritten tag keeps its
// three places in the container ("nop" fills two) so that the paths into it stay right.
function toLegacyTags(storyJsonText, version) {
  const story = JSON.parse(storyJsonText.replace(/^\ufeff/, ""));
  const rewrite = (node) => {
    if (Array.isArray(node)) {
      const out = [];
      for (let i = 0; i < node.length; i++) {
        if (node[i] === "#" && typeof node[i + 1] === "string" && node[i + 1].startsWith("^") && node[i + 2] === "/#") {
          out.push({ "#": node[i + 1].slice(1).trim() }, "nop", "nop");
          i += 2;
        } else {
          out.push(rewrite(node[i]));
        }
      }
      return out;
    }
    if (node && typeof node === "object") {
      const out = {};
      for (const key of Object.keys(node)) out[key] = rewrite(node[key]);
      return out;
    }
    return node;
  };
  const legacy = rewrite(story);
  legacy.inkVersion = version;
  return JSON.stringify(legacy);
}

module.exports = { toLegacyTags };
