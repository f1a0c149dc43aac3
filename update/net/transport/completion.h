// Waits for requests that the network stack completes later.
#pragma once

#include "platform/support/wait.h"
#include "update/net/transport/service_child.h"

namespace foyer {

// Serves one request at a time.
class Completion {
 public:
  Completion() = default;
  Completion(const Completion&) = delete;
  Completion& operator=(const Completion&) = delete;

  // Makes the token signal this object.
  Status Arm(uefi::CompletionToken& token) {
    if (!event_) event_ = TRY(Event::OnSignal([this] { done_ = true; }));
    done_ = false;
    token = {.event = event_.get(), .status = Status::kNotReady};
    return Status::kSuccess;
  }

  bool done() const { return done_; }

  // Hands the token to a function of the instance and gives the request's status. A request that is not
  // done by `deadline` closes the instance, since nothing else takes a token back on every stack; `give_up`
  // runs just before that, for a peer that is to be told.
  template <class Protocol, class Function, class Token, class GiveUp = void (*)()>
  Status Run(
      ServiceChild<Protocol>& instance, Function Protocol::* start, Token& token, Deadline& deadline,
      GiveUp give_up = [] {}) {
    if (!instance) return Status::kNotStarted;
    TRY(Arm(token));
    TRY((instance.get()->*start)(instance.get(), &token));
    const Status waited = WaitUntil(deadline, [&] {
      if (!done_) IgnoreStatus(instance->Poll(instance.get()));
      return done_;
    });
    if (Succeeded(waited)) return token.status;
    give_up();
    instance.Close();
    return waited;
  }

  // The same, for a request that may take `limit` from now.
  template <class Protocol, class Function, class Token, class GiveUp = void (*)()>
  Status Run(
      ServiceChild<Protocol>& instance, Function Protocol::* start, Token& token, std::chrono::seconds limit,
      GiveUp give_up = [] {}) {
    Deadline deadline = TRY(Deadline::In(limit));
    return Run(instance, start, token, deadline, give_up);
  }

 private:
  volatile bool done_ = false;
  Event event_;
};

}  // namespace foyer
