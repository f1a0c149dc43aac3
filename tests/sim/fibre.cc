#include "tests/sim/fibre.h"

#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#include <sys/mman.h>

#include <algorithm>
#include <vector>

// Null in a build without sanitizers.
#pragma weak __sanitizer_start_switch_fiber
#pragma weak __sanitizer_finish_switch_fiber
#pragma weak __lsan_register_root_region
#pragma weak __lsan_unregister_root_region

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
  // Else each leak check scans every stack that ever was, some of them many times over.
  if (__lsan_unregister_root_region) __lsan_unregister_root_region(stack_.data(), stack_.size());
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
  // Pages that the fibre never touched are not resident, and reading them would only map them.
  constexpr size_t kPage = 4096;
  std::vector<unsigned char> resident(kStackSize / kPage);
  size_t first_page = 0;
  if (mincore(stack_.data(), kStackSize, resident.data()) == 0)
    first_page =
        std::ranges::find_if(resident, [](unsigned char page) { return page & 1; }) - resident.begin();
  const std::span<const uint64_t> words(reinterpret_cast<const uint64_t*>(stack_.data() + first_page * kPage),
                                        (kStackSize - first_page * kPage) / sizeof(uint64_t));
  const auto deepest = std::ranges::find_if(words, [](uint64_t word) { return word != 0; });
  size_t untouched = first_page * kPage + (deepest - words.begin()) * sizeof(uint64_t);
  while (untouched < kStackSize && stack_[untouched] == 0) ++untouched;
  return kStackSize - untouched;
}

Fibre* Fibre::Current() { return current; }

}  // namespace foyer::sim
