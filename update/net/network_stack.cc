// Switches the platform's network stack on.
#include "frontend/dialogs/message_box.h"
#include "platform/setup/board_variables.h"
#include "platform/setup/boot_flow.h"
#include "platform/setup/setup_bytes.h"
#include "platform/support/byte_writer.h"
#include "strings/update.h"
#include "update/net/net_update.h"

namespace foyer {
namespace {

constexpr size_t kPolicyOffset = std::to_underlying(SetupByte::kNetworkBootPolicy);
constexpr uint8_t kUefiNetworkPolicy = 6;
constexpr uint8_t kOn = 1;

Status CheckOrEnableNetworkStack() {
  uint32_t stack_attributes = 0, setup_attributes = 0;
  auto stack = TRY(ReadVariable<NetworkStackSettings>(kNetworkStackVariable, &stack_attributes));
  PoolBuffer setup = TRY(GetVariableAlloc(kSetupVariable, &setup_attributes));
  const uint8_t policy = TRY(ReadAt<uint8_t>(setup, kPolicyOffset));
  if (stack.enabled == kOn && policy == kUefiNetworkPolicy) return Status::kSuccess;

  if (ShowMessageBox(str::kEnableNetworkTitle, str::kAskEnableNetwork, MessageBoxType::kYesNo) !=
      kFirstButton) {
    return Status::kAborted;
  }
  stack.enabled = kOn;
  setup[kPolicyOffset] = kUefiNetworkPolicy;
  TRY(WriteVariable(kNetworkStackVariable, stack_attributes, AsBytes(stack)));
  TRY(WriteVariable(kSetupVariable, setup_attributes, setup));
  // Without it the network is on after the reset all the same, and the user opens the update again.
  IgnoreStatus(WriteEnterVyUpdateVariable(kUpdateRequested));
  ResetSystem(uefi::ResetType::kCold);
}

}  // namespace

bool EnsureNetworkStack() { return Succeeded(CheckOrEnableNetworkStack()); }

}  // namespace foyer
