#include "tests/sim/fibre.h"

#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#include <sys/mman.h>

#include <algorithm>

// Null in a build without sanitizers.
#pragma weak __sanitizer_start_switch_fiber
#pragma weak __sanitizer_finish_switch_fiber
#pragma weak __lsan_register_root_region

namespace foyer::sim {
namespace {

// Sanitizers make frames several times larger than in the firmware.
constexpr size_t kStackSize = 2 << 20;
constexpr size_t kGuardSize = 4096;

Fibre* current;

void Switch(ucontext_t& from, ucontext_t& to, const void* to_stack, size_t to_size) {
  void* fake_stack = nullptr;
  if (__sanitizer_start_switch_fiber) __sanitizer_start_switch_fiber(&fake_stack, to_stack, to_size);
  // Not swapcontext: the sanitizer's version of that forgets what it knows of the whole stack.
  volatile bool returned = false;
  getcontext(&from);
  if (!returned) {
    returned = true;
    setcontext(&to);
  }
  if (__sanitizer_finish_switch_fiber) __sanitizer_finish_switch_fiber(fake_stack, nullptr, nullptr);
}

}  // namespace

Fibre::Fibre(std::function<void()> body) : body_(std::move(body)) {
  auto* memory = static_cast<uint8_t*>(
      mmap(nullptr, kGuardSize + kStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  mprotect(memory, kGuardSize, PROT_NONE);
  stack_ = {memory + kGuardSize, kStackSize};
  if (__lsan_register_root_region) __lsan_register_root_region(stack_.data(), stack_.size());
  getcontext(&own_context_);
  own_context_.uc_stack = {.ss_sp = stack_.data(), .ss_size = stack_.size()};
  makecontext(&own_context_, Main, 0);
}

Fibre::~Fibre() {
  ASAN_UNPOISON_MEMORY_REGION(stack_.data(), stack_.size());
  munmap(stack_.data() - kGuardSize, kGuardSize + kStackSize);
}

void Fibre::Main() {
  Fibre& self = *current;
  if (__sanitizer_finish_switch_fiber)
    __sanitizer_finish_switch_fiber(nullptr, &self.caller_stack_, &self.caller_stack_size_);
  self.body_();
  self.finished_ = true;
  self.Suspend();
}

void Fibre::Resume() {
  current = this;
  Switch(caller_context_, own_context_, stack_.data(), stack_.size());
  current = nullptr;
}

void Fibre::Suspend() { Switch(own_context_, caller_context_, caller_stack_, caller_stack_size_); }

[[clang::no_sanitize("address")]] size_t Fibre::DeepestStack() const {
  const uint8_t* bytes = stack_.data();
  size_t untouched = 0;
  while (untouched < kStackSize && bytes[untouched] == 0) ++untouched;
  return kStackSize - untouched;
}

Fibre* Fibre::Current() { return current; }

}  // namespace foyer::sim
