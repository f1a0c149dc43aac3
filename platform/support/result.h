// A value or the status that explains why there is none.
#pragma once

#include <cassert>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/uefi/status.h"

namespace foyer {

using uefi::Failed;
using uefi::Status;
using uefi::Succeeded;

// Drops a status on purpose: the caller goes on whatever it says, as when it releases what it holds or
// reports something that has nowhere else to go.
constexpr void IgnoreStatus(Status) {}

// Its contract is checked where `assert` is: the tests stop at the first error made of a success, or at a
// value read from an error. The firmware is built with NDEBUG, where the checks cost nothing.
template <class T>
class [[nodiscard]] Result {
 public:
  // `error` must be a failure.
  constexpr Result(Status error) : status_(error) {
    assert(Failed(error) && "a Result's error must be a failure");
  }

  template <class U = T>
    requires(std::is_convertible_v<U, T> && !std::is_same_v<std::remove_cvref_t<U>, Result>)
  constexpr Result(U&& value) : value_(std::in_place, std::forward<U>(value)) {}

  constexpr explicit operator bool() const { return value_.has_value(); }
  constexpr Status status() const { return status_; }

  constexpr T& operator*() & {
    ExpectValue();
    return *value_;
  }
  constexpr const T& operator*() const& {
    ExpectValue();
    return *value_;
  }
  constexpr T&& operator*() && {
    ExpectValue();
    return *std::move(value_);
  }
  constexpr T* operator->() { return &**this; }
  constexpr const T* operator->() const { return &**this; }

  constexpr T value_or(T fallback) const& { return value_ ? *value_ : std::move(fallback); }
  constexpr T value_or(T fallback) && { return value_ ? *std::move(value_) : std::move(fallback); }

 private:
  constexpr void ExpectValue() const {
    assert(value_.has_value() && "the value of a Result that holds an error was read");
  }

  Status status_ = Status::kSuccess;
  std::optional<T> value_;
};

namespace internal {

constexpr Status StatusOf(Status status) { return status; }
constexpr void ValueOf(Status) {}

template <class T>
constexpr Status StatusOf(const Result<T>& result) {
  return result.status();
}
template <class T>
constexpr T ValueOf(Result<T>&& result) {
  return *std::move(result);
}

}  // namespace internal
}  // namespace foyer

// Evaluates a Status or a Result. Returns from the enclosing function on failure, else yields the value.
#define TRY(...)                                                                                         \
  ({                                                                                                     \
    auto tried_ = (__VA_ARGS__);                                                                         \
    if (::uefi::Failed(::foyer::internal::StatusOf(tried_))) return ::foyer::internal::StatusOf(tried_); \
    ::foyer::internal::ValueOf(std::move(tried_));                                                       \
  })
