// A function on a stack of its own, which can be suspended and resumed.
#pragma once

#include <ucontext.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace foyer::sim {

class Fibre {
 public:
  explicit Fibre(std::function<void()> body);
  ~Fibre();
  Fibre(const Fibre&) = delete;
  Fibre& operator=(const Fibre&) = delete;

  // From outside: runs it until it suspends itself or ends.
  void Resume();
  // From inside.
  void Suspend();

  bool finished() const { return finished_; }
  // The most stack it has used, in bytes.
  size_t DeepestStack() const;

  // Null on the test's own stack.
  static Fibre* Current();

 private:
  static void Main();

  std::function<void()> body_;
  std::span<uint8_t> stack_;
  ucontext_t own_context_{};
  ucontext_t caller_context_{};
  const void* caller_stack_ = nullptr;
  size_t caller_stack_size_ = 0;
  bool finished_ = false;
};

}  // namespace foyer::sim
