"use strict";
// The inkjs runtime for scripts outside tools/ink-js (they cannot resolve its node_modules).
require("./runtime-setup").setup();
module.exports = { Story: require("inkjs/engine/Story").Story };
