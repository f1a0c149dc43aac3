// The stand-ins for the operating system that cmake/skia_imports.txt gives to Skia.
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "platform/support/report.h"

// The control block that the compiler makes for an emulated thread_local.
struct EmulatedThreadLocal {
  size_t size;
  size_t alignment;
  void* address;
  const void* initial_value;
};

extern "C" {

[[noreturn]] void SkiaUnreachable() { foyer::Panic("Skia needs a service that firmware does not have"); }

long SkiaReturnZero() { return 0; }

// Skia logs its complaints about damaged files, which we learn from its results.
int SkiaLog(int /*priority*/, const char* /*tag*/, const char* /*format*/, va_list) { return 0; }

int* SkiaErrorNumber() {
  static int error_number;
  return &error_number;
}

void* SkiaThreadLocal(EmulatedThreadLocal* variable) {
  if (variable->address) return variable->address;
  variable->address = std::calloc(1, variable->size);
  if (!variable->address) foyer::Panic("no memory for a variable of Skia");
  if (variable->initial_value) std::memcpy(variable->address, variable->initial_value, variable->size);
  return variable->address;
}

int SkiaGuardAcquire(const char* constructed) { return !*constructed; }
void SkiaGuardRelease(char* constructed) { *constructed = 1; }

int SkiaOnce(int* done, void (*function)()) {
  if (*done) return 0;
  *done = 1;
  function();
  return 0;
}

// libpng and FreeType leave a damaged file by longjmp. These use 64 of their buffer's 88 bytes and, unlike
// newlib's, leave the interrupt flag alone.
[[gnu::naked]] int SkiaSetJump(void* /*buffer*/) {
  asm(R"(
    mov %rbx, 0(%rdi)
    mov %rbp, 8(%rdi)
    mov %r12, 16(%rdi)
    mov %r13, 24(%rdi)
    mov %r14, 32(%rdi)
    mov %r15, 40(%rdi)
    lea 8(%rsp), %rax
    mov %rax, 48(%rdi)
    mov (%rsp), %rax
    mov %rax, 56(%rdi)
    xor %eax, %eax
    ret)");
}

[[gnu::naked]] void SkiaLongJump(void* /*buffer*/, int /*value*/) {
  asm(R"(
    mov %esi, %eax
    cmp $1, %eax
    adc $0, %eax  # setjmp never returns 0 twice.
    mov 0(%rdi), %rbx
    mov 8(%rdi), %rbp
    mov 16(%rdi), %r12
    mov 24(%rdi), %r13
    mov 32(%rdi), %r14
    mov 40(%rdi), %r15
    mov 48(%rdi), %rsp
    jmp *56(%rdi))");
}

}  // extern "C"
