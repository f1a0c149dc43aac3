#include "board/console/console_protocols.h"

#include <algorithm>

#include "board/console/display_modes.h"
#include "board/console/input_lock.h"
#include "board/console/keyboard.h"
#include "board/console/screen_keyboard.h"
#include "platform/protocols/console_control.h"
#include "platform/support/protocol.h"
#include "platform/uefi/acpi.h"
#include "platform/uefi/text_output.h"

namespace foyer::board {
namespace {

// Text and graphics share one frame buffer here, so there is nothing to switch but the cursor. Text is never
// held back: a loader that does not know this protocol must still be seen.
class ConsoleControl : public ConsoleControlProtocol {
 public:
  ConsoleControl()
      : ConsoleControlProtocol{.GetMode = Thunk<&ConsoleControl::OnGetMode>::Call,
                               .SetMode = Thunk<&ConsoleControl::OnSetMode>::Call,
                               .LockStdIn = Thunk<&ConsoleControl::OnLockStdIn>::Call} {}

 private:
  Status OnGetMode(ScreenMode* mode, bool* graphics_exists, bool* input_locked) {
    if (!mode) return Status::kInvalidParameter;
    *mode = mode_;
    if (graphics_exists) *graphics_exists = true;
    if (input_locked) *input_locked = IsStandardInputLocked();
    return Status::kSuccess;
  }

  Status OnSetMode(ScreenMode mode) {
    if (mode != ScreenMode::kText && mode != ScreenMode::kGraphics) return Status::kInvalidParameter;
    mode_ = mode;
    if (auto* console = System().con_out; console && mode == ScreenMode::kGraphics)
      IgnoreStatus(console->EnableCursor(console, false));
    return Status::kSuccess;
  }

  Status OnLockStdIn(const char16_t* password) {
    if (!password) return Status::kInvalidParameter;
    LockStandardInput(password);
    return Status::kSuccess;
  }

  ScreenMode mode_ = ScreenMode::kText;
};

// The operating system would take the platform's own logo, which has left the screen, for Foyer's.
void WithdrawPlatformLogo() {
  const auto* tables = LocateProtocol<uefi::AcpiSdtProtocol>();
  auto* acpi = LocateProtocol<uefi::AcpiTableProtocol>();
  if (!tables || !acpi) return;
  const uefi::AcpiTableHeader* table = nullptr;
  uint32_t versions = 0;
  for (size_t index = 0, key = 0; Succeeded(tables->GetAcpiTable(index, &table, &versions, &key)); ++index) {
    if (!std::ranges::equal(table->signature, uefi::BgrtTable::kSignature)) continue;
    IgnoreStatus(acpi->UninstallAcpiTable(acpi, key));
    return;
  }
}

}  // namespace

Status InstallConsoleProtocols() {
  static Keyboard keyboard;
  static ConsoleControl control;
  AdjustDisplayModes();
  WithdrawPlatformLogo();
  // A machine without a keyboard still boots.
  IgnoreStatus(keyboard.Install());
  TRY(InstallScreenKeyboard(keyboard));
  Handle handle = nullptr;
  return InstallProtocol<ConsoleControlProtocol>(handle, &control);
}

}  // namespace foyer::board
