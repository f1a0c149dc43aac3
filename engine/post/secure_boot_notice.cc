#include "engine/post/secure_boot_notice.h"

#include "engine/forms/hii_strings.h"
#include "engine/post/bgrt.h"
#include "engine/post/post_manager.h"
#include "engine/post/text_output.h"
#include "platform/support/scoped_value.h"
#include "strings/boot.h"
#include "strings/text_boxes.h"

namespace foyer {
namespace {

void ShowNotice() {
  constexpr StringId kButtons[] = {str::kOk};
  IgnoreStatus(SelectTextMode());
  ClearTextScreen();
  uint8_t button = kNoButton;
  HotKey key;
  IgnoreStatus(PostManager.ShowMessageBoxEx(EngineText(str::kSecureBootViolation).c_str(),
                                            EngineText(str::kSecureBootViolationText).c_str(), nullptr,
                                            BoxColour::kCritical, MessageBoxType::kCustomButtons, kButtons,
                                            std::size(kButtons), nullptr, 0, &button, &key));
}

}  // namespace

void ShowSecureBootViolation(Status status) {
  if (status == Status::kSecurityViolation) ShowNotice();
}

void ShowSecureBootViolationBox(Status status) {
  if (status != Status::kSecurityViolation && status != Status::kAccessDenied) return;
  const ScopedValue box_over_boot(PostState, PostPhase::kGraphicalUi);
  ShowNotice();
  BgrtClearDisplayed();
}

}  // namespace foyer
