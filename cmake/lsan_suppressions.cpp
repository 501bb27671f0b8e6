// Built into every program that links the SDL engine when the sanitizers are on. fontconfig keeps
// its configuration for the life of the process and frees it only at exit, which LeakSanitizer
// reports as a leak; nothing of ours is hidden by this.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
