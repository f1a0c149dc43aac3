// Misuse that ends a test, and failures that a test injects.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/support/result.h"

namespace foyer::sim {

// The code under test broke a rule of UEFI.
[[noreturn]] void Violation(std::string_view what);

inline void Require(bool condition, std::string_view what) {
  if (!condition) Violation(what);
}

// Asked before each service that can fail, with its name. An error is what the service then returns.
inline std::function<Status(std::string_view service)> FaultInjector;

// Makes every call of one service fail from now on.
void FailEvery(std::string_view service, Status status = Status::kDeviceError);

// Runs `work` with only its `number`th such call failing, counted from 0. Gives that service's name, or
// nothing when the work made fewer calls.
std::optional<std::string> FailOneCall(size_t number, const std::function<void()>& work);

// For simulated services: TRY(EnterService("SetVariable")).
Status EnterService(std::string_view service);

}  // namespace foyer::sim
