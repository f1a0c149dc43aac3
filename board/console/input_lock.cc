#include "board/console/input_lock.h"

#include <string>

#include "board/core/service_hooks.h"
#include "platform/support/services.h"
#include "platform/uefi/text_input.h"

namespace foyer::board {
namespace {

decltype(uefi::SimpleTextInputProtocol::ReadKeyStroke) platform_read = nullptr;
std::u16string awaited;
std::u16string typed;

Status EFIAPI ReadUnlessLocked(uefi::SimpleTextInputProtocol* input, uefi::InputKey* key) {
  TRY(platform_read(input, key));
  if (!IsStandardInputLocked()) return Status::kSuccess;
  if (typed.size() == awaited.size()) typed.erase(0, 1);
  typed += std::exchange(*key, {}).character;
  if (typed == awaited) awaited.clear();
  return Status::kNotReady;
}

}  // namespace

void LockStandardInput(std::u16string_view password) {
  if (!platform_read && System().con_in)
    platform_read = HookService(System().con_in->ReadKeyStroke, ReadUnlessLocked);
  awaited = password;
  typed.clear();
}

bool IsStandardInputLocked() { return !awaited.empty(); }

}  // namespace foyer::board
