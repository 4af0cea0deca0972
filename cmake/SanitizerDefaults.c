// The sanitizer runtimes' options, compiled into every program of the
// VELUNAR_SANITIZE build so that they hold however the program is started (by
// CTest, by a test, by scripts/run). ASAN_OPTIONS and UBSAN_OPTIONS still
// override them.
__attribute__((used, visibility("default"))) const char* __asan_default_options(void) {
  return VELUNAR_ASAN_OPTIONS;
}

__attribute__((used, visibility("default"))) const char* __ubsan_default_options(void) {
  return VELUNAR_UBSAN_OPTIONS;
}
