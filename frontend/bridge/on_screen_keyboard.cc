#include "frontend/bridge/on_screen_keyboard.h"

#include "frontend/bridge/keyboard_output.h"
#include "frontend/bridge/per_entry.h"
#include "frontend/bridge/pointer_adapter.h"
#include "platform/support/event.h"
#include "platform/support/protocol.h"
#include "toolkit/runtime/desktop.h"
#include "toolkit/runtime/screen_blitter.h"
#include "toolkit/widgets/osk_surface_widget.h"

namespace foyer {
namespace {

// The platform's pointer device, but for a position and buttons that are there only over the keys.
struct KeyboardPointer : PointerDeviceProtocol {
  KeyboardPointer();

  Status OnGetPosition(int32_t* x, int32_t* y, int32_t* z);
  Status OnGetButtons(PointerButtons* buttons);
};

// Exists from the first use of the driver to the end of the entry.
struct OpenKeyboard {
  explicit OpenKeyboard(OnScreenKeyboardProtocol& driver)
      : driver(driver),
        output(driver, *GetScreenBlitter().output()),
        surface(Create<COskSurfaceWidget>(GetDesktopObject()->view(), driver)) {
    surface.view().SetVisible(false);
    IgnoreStatus(driver.SetPointerDevice(&driver, &pointer));
    IgnoreStatus(driver.SetGraphicsOutput(&driver, &output, true));
    IgnoreStatus(driver.Start(&driver));
  }

  ~OpenKeyboard() {
    IgnoreStatus(driver.Hide(&driver));
    IgnoreStatus(driver.Stop(&driver));
    IgnoreStatus(driver.SetPointerDevice(&driver, nullptr));
    IgnoreStatus(driver.SetGraphicsOutput(&driver, nullptr, false));
  }

  // The rim of the keys counts as the frame.
  bool Holds(Point at) const {
    const Rect keys = output.area();
    return driver.shown && !surface.dragging() && keys.Contains(at) && at.x != keys.left && at.y != keys.top;
  }

  void Raise() {
    IgnoreStatus(driver.Show(&driver));
    surface.Redraw();
    output.StartFrom(surface.GetContentView()->GetImage());
    surface.view().SetVisible(true);
    surface.view().BringToFront();
  }

  void Lower() {
    IgnoreStatus(driver.Hide(&driver));
    surface.view().SetVisible(false);
    shown_by_field = pinned = false;
  }

  void ShowWhatWasDrawn() {
    const ScopedTpl keep_driver_out(uefi::Tpl::kNotify);
    if (const std::optional<ByteSpan> frame = output.TakeNewFrame()) surface.Refresh(*frame);
    const bool visible = driver.shown && !output.blanked();
    if (surface.view().GetVisible() != visible) surface.view().SetVisible(visible);
  }

  OnScreenKeyboardProtocol& driver;
  KeyboardOutput output;
  KeyboardPointer pointer;
  COskSurfaceWidget& surface;  // Only the desktop's end destroys it.
  bool shown_by_field = false;
  bool pinned = false;
  bool away_for_dialog = false;
};

std::optional<OpenKeyboard> open_keyboard;

Status OskOpen() {
  if (open_keyboard) return Status::kSuccess;
  auto* driver = LocateProtocol<OnScreenKeyboardProtocol>();
  if (!driver) return Status::kNotFound;
  open_keyboard.emplace(*driver);
  AtEntryEnd([] { open_keyboard.reset(); });
  return Status::kSuccess;
}

KeyboardPointer::KeyboardPointer() : PointerDeviceProtocol(*SetupPointerDevice()) {
  GetPosition = Thunk<&KeyboardPointer::OnGetPosition>::Call;
  GetButtons = Thunk<&KeyboardPointer::OnGetButtons>::Call;
}

Status KeyboardPointer::OnGetPosition(int32_t* x, int32_t* y, int32_t* z) {
  if (!open_keyboard || !open_keyboard->driver.shown) return Status::kUnsupported;
  TRY(SetupPointerDevice()->GetPosition(SetupPointerDevice(), x, y, z));
  if (open_keyboard->Holds({*x, *y})) return Status::kSuccess;
  *x = *y = 0;
  if (z) *z = 0;
  return Status::kNotReady;
}

Status KeyboardPointer::OnGetButtons(PointerButtons* buttons) {
  *buttons = PointerButtons::kNone;
  int32_t x = 0, y = 0, z = 0;
  TRY(OnGetPosition(&x, &y, &z));
  return SetupPointerDevice()->GetButtons(SetupPointerDevice(), buttons);
}

}  // namespace

Status OskShow(OskMode mode) {
  TRY(OskOpen());
  OpenKeyboard& keyboard = *open_keyboard;
  if (mode != OskMode::kUnchanged)
    IgnoreStatus(keyboard.driver.SetMode(
        &keyboard.driver, mode == OskMode::kDecimal ? KeyboardLayout::kNumeric : KeyboardLayout::kFull));
  if (!keyboard.driver.shown) keyboard.Raise();
  keyboard.surface.view().BringToFront();
  keyboard.shown_by_field = !keyboard.pinned;
  return Status::kSuccess;
}

void OskHide() {
  if (!open_keyboard) return;
  if (open_keyboard->shown_by_field) open_keyboard->Lower();
  IgnoreStatus(open_keyboard->driver.SetMode(&open_keyboard->driver, KeyboardLayout::kOff));
}

Status OskToggle() {
  TRY(OskOpen());
  if (open_keyboard->driver.shown) {
    open_keyboard->Lower();
  } else {
    open_keyboard->Raise();
    open_keyboard->pinned = true;
  }
  return Status::kSuccess;
}

void OskPutAway() {
  if (open_keyboard) open_keyboard->Lower();
}

bool OskPutAwayFromField() {
  if (!open_keyboard || !open_keyboard->driver.shown || !open_keyboard->shown_by_field) return false;
  OskHide();
  return true;
}

void OskFollowPage(bool is_dialog) {
  if (!open_keyboard) return;
  OpenKeyboard& keyboard = *open_keyboard;
  if (is_dialog ? keyboard.pinned : keyboard.away_for_dialog) {
    keyboard.away_for_dialog = is_dialog;
    IgnoreStatus(OskToggle());
  }
  keyboard.surface.view().BringToFront();
}

bool OskHoldsPress() { return open_keyboard && open_keyboard->surface.pressed(); }

bool OskHitTest(Point pointer) {
  if (!open_keyboard) return false;
  const bool hit = open_keyboard->Holds(pointer);
  IgnoreStatus(open_keyboard->driver.SetPointerDevice(&open_keyboard->driver,
                                                      hit ? &open_keyboard->pointer : nullptr));
  open_keyboard->ShowWhatWasDrawn();
  return hit;
}

}  // namespace foyer
