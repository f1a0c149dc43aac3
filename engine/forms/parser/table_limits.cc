#include "engine/forms/parser/table_limits.h"

#include "engine/forms/hii_strings.h"
#include "platform/protocols/post_manager.h"
#include "platform/support/protocol.h"
#include "platform/uefi/text_output.h"
#include "strings/forms.h"

namespace foyer {
namespace {

constexpr size_t kVariableLimit = 300;
constexpr size_t kMaxControlsOnPage = 0xFFFD;
constexpr size_t kBoxSeconds = 20;

void ShowLimitError(StringId message_id) {
  auto* post_manager = LocateProtocol<PostManagerProtocol>();
  const std::u16string message = EngineText(message_id);
  uefi::Event timer = nullptr;
  if (post_manager && post_manager->ShowInfoBox(EngineText(str::kUnrecoverableError).c_str(), message.c_str(),
                                                kBoxSeconds, &timer) == Status::kSuccess) {
    return;
  }
  if (auto* console = System().con_out) IgnoreStatus(console->OutputString(console, message.c_str()));
}

}  // namespace

void WarnOfVariableCount(size_t count) {
  if (count >= kVariableLimit) ShowLimitError(str::kVariableLimit);
}

void WarnOfControlCount(size_t count_on_page) {
  if (count_on_page > kMaxControlsOnPage) ShowLimitError(str::kControlLimit);
}

}  // namespace foyer
