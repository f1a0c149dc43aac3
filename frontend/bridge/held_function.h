// A function kept on the heap, so that a slot that is left empty costs a pointer and not a whole
// std::function. Page nodes have many slots, and most nodes fill only one or two of them.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace foyer {

template <typename Signature>
class HeldFunction;

template <typename Result, typename... Args>
class HeldFunction<Result(Args...)> {
 public:
  using Function = std::function<Result(Args...)>;

  HeldFunction() = default;
  HeldFunction(Function function) { *this = std::move(function); }

  // An empty function leaves the slot empty.
  HeldFunction& operator=(Function function) {
    function_ = function ? std::make_unique<Function>(std::move(function)) : nullptr;
    return *this;
  }

  explicit operator bool() const { return function_ != nullptr; }
  Result operator()(Args... args) const { return (*function_)(std::forward<Args>(args)...); }

 private:
  std::unique_ptr<Function> function_;
};

}  // namespace foyer
