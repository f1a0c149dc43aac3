// A value or the status that explains why there is none.
#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include "platform/uefi/status.h"

namespace foyer {

using uefi::Failed;
using uefi::Status;
using uefi::Succeeded;

// Drops a status on purpose, where the caller has nothing to do about a failure: releasing what it holds, or
// a report that has nowhere else to go. Every other status is passed on or acted on.
constexpr void IgnoreStatus(Status) {}

template <class T>
class [[nodiscard]] Result {
 public:
  // `error` must be a failure.
  constexpr Result(Status error) : status_(error) {}

  template <class U = T>
    requires(std::is_convertible_v<U, T> && !std::is_same_v<std::remove_cvref_t<U>, Result>)
  constexpr Result(U&& value) : value_(std::in_place, std::forward<U>(value)) {}

  constexpr explicit operator bool() const { return value_.has_value(); }
  constexpr Status status() const { return status_; }

  constexpr T& operator*() & { return *value_; }
  constexpr const T& operator*() const& { return *value_; }
  constexpr T&& operator*() && { return *std::move(value_); }
  constexpr T* operator->() { return &*value_; }
  constexpr const T* operator->() const { return &*value_; }

  constexpr T value_or(T fallback) const& { return value_ ? *value_ : std::move(fallback); }
  constexpr T value_or(T fallback) && { return value_ ? *std::move(value_) : std::move(fallback); }

 private:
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
