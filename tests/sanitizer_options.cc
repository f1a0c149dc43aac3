// A violation of the simulated firmware aborts, and handle_abort shows where. Container annotations need
// every library to be instrumented, which Skia is not; libc++'s own bounds checks are on instead.
extern "C" const char* __asan_default_options() {
  return "handle_abort=1:allocator_may_return_null=1:detect_stack_use_after_return=0:detect_container_"
         "overflow=0";
}

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
