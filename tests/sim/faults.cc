/*
 * Ends the process on misuse and makes chosen service calls fail. Simulated services pass through
 * EnterService, which refuses calls other than AllocatePool during a LibraryCall and then asks
 * FaultInjector, set by FailEvery or FailOneCall, for a status.
 */
#include "tests/sim/faults.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/library_call.h"

namespace foyer {
namespace {

int library_calls;

}  // namespace

// On the host nothing interrupts a library, so the scope only serves the check below.
LibraryCall::LibraryCall() { ++library_calls; }
LibraryCall::~LibraryCall() { --library_calls; }

namespace sim {

void Violation(std::string_view what) {
  std::fprintf(stderr, "Simulated firmware: %.*s\n", int(what.size()), what.data());
  std::abort();
}

void FailEvery(std::string_view service, Status status) {
  FaultInjector = [name = std::string(service), status](std::string_view called) {
    return called == name ? status : Status::kSuccess;
  };
}

std::optional<std::string> FailOneCall(size_t number, const std::function<void()>& work) {
  std::optional<std::string> failed;
  FaultInjector = [&](std::string_view service) {
    // With `number` 2, calls 0 and 1 succeed and the third fails; `number` then wraps round to its
    // largest value, so later calls succeed.
    if (number-- != 0) return Status::kSuccess;
    failed = service;
    return Status::kDeviceError;
  };
  work();
  FaultInjector = nullptr;
  return failed;
}

Status EnterService(std::string_view service) {
  Require(library_calls == 0 || service == "AllocatePool", "a service is called inside a LibraryCall");
  return FaultInjector ? FaultInjector(service) : Status::kSuccess;
}

}  // namespace sim
}  // namespace foyer
