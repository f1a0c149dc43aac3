#include "engine/forms/parser/table_limits.h"

#include "platform/protocols/post_manager.h"
#include "platform/support/protocol.h"
#include "platform/uefi/text_output.h"

namespace foyer {
namespace {

constexpr size_t kVariableLimit = 300;
constexpr size_t kMaxControlsOnPage = 0xFFFD;
constexpr size_t kBoxSeconds = 20;

void ShowLimitError(const char16_t* message) {
  auto* post_manager = LocateProtocol<PostManagerProtocol>();
  uefi::Event timer = nullptr;
  if (post_manager &&
      post_manager->ShowInfoBox(u" Unrecoverable Error", message, kBoxSeconds, &timer) == Status::kSuccess) {
    return;
  }
  if (auto* console = System().con_out) IgnoreStatus(console->OutputString(console, message));
}

}  // namespace

void WarnOfVariableCount(size_t count) {
  if (count >= kVariableLimit) ShowLimitError(u"Reached FRN Maximum supported variables");
}

void WarnOfControlCount(size_t count_on_page) {
  if (count_on_page > kMaxControlsOnPage) ShowLimitError(u"Reached FRN Maximum supported Controls");
}

}  // namespace foyer
