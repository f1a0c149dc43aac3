#include "engine/hooks/post_hooks.h"

#include "engine/post/boot_flow_codes.h"
#include "engine/textui/message_window.h"
#include "platform/hardware.h"
#include "platform/protocols/pending_reset.h"
#include "platform/support/event.h"
#include "platform/support/protocol.h"
#include "platform/uefi/text_input.h"

namespace foyer {
namespace {

constexpr Guid ConInReadyGroupGuid = "1BB13967-8B24-411B-9828-18D285A9CC4D"_guid;

Event keyboard_arrival;

}  // namespace

void ApplyPostStartDefaults() {
  PostMessageWindow = {.right = 80, .bottom = 24};
  IgnoreStatus(CheckOsIndications());
}

void RunPendingReset() {
  auto* reset = LocateProtocol<PendingResetProtocol>();
  if (reset && std::exchange(reset->requested, 0)) ResetSystem(uefi::ResetType{reset->reset_type});
}

void SignalConInReady() {
  if (System().con_in) {
    keyboard_arrival.Close();
    SignalEventGroup(ConInReadyGroupGuid);
  } else if (!keyboard_arrival) {
    keyboard_arrival = Event::OnProtocol(uefi::SimpleTextInputProtocol::kGuid, SignalConInReady).value_or({});
  }
}

void ClearCmos84Bit1() {
  constexpr uint16_t kIndexPort = 0x72, kDataPort = 0x73;
  constexpr uint8_t kIndex = 0x84, kBit = 0x02;
  hardware::WritePort8(kIndexPort, kIndex);
  hardware::WritePort8(kDataPort, hardware::ReadPort8(kDataPort) & ~kBit);
}

}  // namespace foyer
