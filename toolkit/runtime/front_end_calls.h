// Every call that the toolkit makes up into the front end, and the little state that the two share.
#pragma once

#include <cstdint>

#include "platform/uefi/hii.h"

namespace foyer {

class CWidget;

enum class OskMode : uint8_t { kUnchanged = 0, kDecimal = 1, kHexadecimal = 2, kText = 3 };

// The defaults do nothing: that is the toolkit with no front end, as in its own tests.
class ToolkitHost {
 public:
  // In each pass of the main loop: shows the page that a handler has asked for, if there is one.
  virtual void ShowRequestedPage() {}

  // A box with one button, from the engine's strings. Returns when it is closed, with the page shown again
  // and the focus on `source`, if that still exists.
  virtual void ShowNotice(uefi::StringId /*title*/, uefi::StringId /*text*/, CWidget& /*source*/) {}

  // The on-screen keyboard.
  virtual void OskShow(OskMode) {}
  virtual void OskHide() {}
  virtual bool OskHoldsPress() { return false; }

 protected:
  ~ToolkitHost() = default;
};

// The front end installs itself here while setup runs.
inline ToolkitHost* InstalledToolkitHost = nullptr;

inline ToolkitHost& TheToolkitHost() {
  static struct : ToolkitHost {
  } none;
  return InstalledToolkitHost ? *InstalledToolkitHost : none;
}

// While a modal box runs, a list answers it through the other two instead of telling its owner.
inline bool ModalBoxActive = false;
inline bool SelectionMade = false;
inline uint32_t SelectionResult = 0;

// False while a page slides or a combo box is open; the periodic refresh waits meanwhile.
inline bool TimedRefreshAllowed = true;

}  // namespace foyer
