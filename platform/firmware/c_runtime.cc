// What compiled code and Debian's static libraries expect of a C runtime beyond newlib.
#include <cstring>

#include "platform/support/report.h"

extern "C" {

void* __dso_handle;

// Images stay resident, so nothing runs at exit.
int __cxa_atexit(void (*)(void*), void*, void*) { return 0; }

[[noreturn]] void __cxa_pure_virtual() { foyer::Panic("pure virtual call"); }
[[noreturn]] void __chk_fail() { foyer::Panic("a library overran a buffer"); }
[[noreturn]] void __stack_chk_fail() { foyer::Panic("a library overran its stack frame"); }
[[noreturn]] void abort() noexcept { foyer::Panic("abort"); }
// newlib's own would print through stdio, which needs an operating system.
[[noreturn]] void __assert_func(const char*, int, const char*, const char* condition) {
  foyer::Panic(condition);
}

}  // extern "C"
