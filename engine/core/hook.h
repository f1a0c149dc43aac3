// A point at which a board's own functions run inside the engine.
#pragma once

#include <array>
#include <concepts>
#include <span>
#include <type_traits>

namespace foyer {

// `fallback` runs only while the hook has no list. A list may be empty, and then nothing runs.
template <class Function>
class Hook {
 public:
  constexpr explicit Hook(Function* fallback = nullptr) : functions_{fallback}, count_(fallback != nullptr) {}

  // The same hook with a list of functions, which all run, in order.
  constexpr Hook Listing(std::convertible_to<Function*> auto... functions) const {
    Hook listed;
    listed.functions_ = {functions...};
    listed.count_ = sizeof...(functions);
    return listed;
  }

  constexpr std::span<Function* const> functions() const { return std::span(functions_).first(count_); }

 private:
  std::array<Function*, 8> functions_;
  size_t count_;
};

// Gives the result of the last function, or zero when none ran.
template <class Return, class... Parameters>
Return InvokeHook(const Hook<Return(Parameters...)>& hook, std::type_identity_t<Parameters>... arguments) {
  if constexpr (std::is_void_v<Return>) {
    for (const auto function : hook.functions()) function(arguments...);
  } else {
    Return result{};
    for (const auto function : hook.functions()) result = function(arguments...);
    return result;
  }
}

}  // namespace foyer
