// The platform's pointer driver, as the toolkit and the front end use it.
#pragma once

#include <functional>

#include "platform/protocols/pointer_device.h"
#include "platform/support/result.h"
#include "toolkit/runtime/application.h"

namespace foyer {

// Takes the device into use and is the application's pointer source for as long as it lives.
class PointerAdapter final : public PointerSource {
 public:
  PointerAdapter(PointerDeviceProtocol& device, Size screen);
  ~PointerAdapter();
  PointerAdapter(const PointerAdapter&) = delete;
  PointerAdapter& operator=(const PointerAdapter&) = delete;

  std::optional<PointerSample> ReadPointer() override;
  void EndOfPass() override;

 private:
  Point PollPosition();
  PointerButtons ReadButtons();

  PointerDeviceProtocol& device_;
  Point position_;
  PointerButtons buttons_;
};

// Null outside setup.
PointerDeviceProtocol* SetupPointerDevice();

// Periodic refreshes wait while the user is working the pointer.
bool IsPointerActive();

// Lends the screen and the pointer to `boot`, and takes both back when it returns. Gives its result. What was
// started may have changed the Secure Boot keys, so their page is brought up to date.
Status BootFromSetup(const std::function<Status()>& boot);

}  // namespace foyer
