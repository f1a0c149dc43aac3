// The platform's pointer driver: a position in screen pixels and the state of the buttons.
#pragma once

#include <cstddef>

#include "platform/uefi/base.h"
#include "platform/uefi/guid.h"
#include "platform/uefi/status.h"

namespace foyer {

// One thing at a time. A button is reported for as long as it is held, a notch of the wheel once.
// A driver may give other codes, which mean no button.
enum class PointerButtons : uint32_t {
  kNone = 0,
  kSecondary = 1,
  kThird = 4,
  kPrimary = 6,
  kWheelUp = 7,
  kWheelDown = 10,
};

enum class PointerMode : uint32_t {
  kBusy = 0,  // While the progress box is shown: the driver drops what the user does.
  kSetup = 2,
};

// What setup passes to Initialize.
inline constexpr uint32_t kPointerInitializeAll = 3;

struct PointerDeviceProtocol {
  static constexpr uefi::Guid kGuid = "C7A7030C-C3D8-45EE-BED9-5D9E76762953"_guid;

  void* unused_0;
  // Takes in the next report. GetPosition and GetButtons describe that one until the next call.
  uefi::Status(EFIAPI* Poll)(PointerDeviceProtocol* self);
  // The area the pointer moves in; the right and bottom edges lie outside.
  uefi::Status(EFIAPI* SetArea)(PointerDeviceProtocol* self, int32_t left, int32_t top, int32_t right,
                                int32_t bottom);
  // After a boot attempt has returned, following Initialize.
  uefi::Status(EFIAPI* Resume)(PointerDeviceProtocol* self);
  // Before a boot attempt, followed by Stop.
  uefi::Status(EFIAPI* Suspend)(PointerDeviceProtocol* self);
  void* unused_5;
  uefi::Status(EFIAPI* GetPosition)(PointerDeviceProtocol* self, int32_t* x, int32_t* y, int32_t* z);
  void* unused_7;
  // Takes the devices into use.
  uefi::Status(EFIAPI* Initialize)(PointerDeviceProtocol* self, uint32_t what);
  uefi::Status(EFIAPI* GetButtons)(PointerDeviceProtocol* self, PointerButtons* buttons);
  void* unused_10[2];
  // Lets go of the devices.
  uefi::Status(EFIAPI* Stop)(PointerDeviceProtocol* self);
  void* unused_13[3];
  uefi::Status(EFIAPI* SetMode)(PointerDeviceProtocol* self, PointerMode mode);
  void* unused_17[2];
  // True while the user is working the pointer; periodic refreshes wait meanwhile.
  bool(EFIAPI* IsActive)(PointerDeviceProtocol* self);
  // Once in each pass of the main loop. The argument is not the interface, and must not be used.
  void(EFIAPI* EndOfPass)(void* caller);
};
static_assert(offsetof(PointerDeviceProtocol, GetPosition) == 6 * sizeof(void*));
static_assert(offsetof(PointerDeviceProtocol, Stop) == 12 * sizeof(void*));
static_assert(offsetof(PointerDeviceProtocol, SetMode) == 16 * sizeof(void*));
static_assert(offsetof(PointerDeviceProtocol, EndOfPass) == 160);

}  // namespace foyer
