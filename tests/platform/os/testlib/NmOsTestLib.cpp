// A library for the loader's tests: one export with a known answer.
extern "C" __attribute__((visibility("default"))) int nmOsTestAnswer() { return 42; }
