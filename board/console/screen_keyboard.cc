#include "board/console/screen_keyboard.h"

#include <algorithm>
#include <optional>

#include "board/console/key_caps.h"
#include "platform/support/protocol.h"

namespace foyer::board {
namespace {

// Above it, the driver's frame adds a title bar: the keyboard starts below that, at the top of the screen, so
// that the page's help line and its keys stay in sight.
constexpr uint32_t kTopMargin = 40;

// Setup hands it the pointer device at every reading of the pointer, so it needs no timer.
class ScreenKeyboard : public OnScreenKeyboardProtocol {
 public:
  explicit ScreenKeyboard(Keyboard& keyboard)
      : OnScreenKeyboardProtocol{.Start = Thunk<&ScreenKeyboard::OnStart>::Call,
                                 .Show = Thunk<&ScreenKeyboard::OnShow>::Call,
                                 .Hide = Thunk<&ScreenKeyboard::OnHide>::Call,
                                 .SetMode = Thunk<&ScreenKeyboard::OnSetMode>::Call,
                                 .GetSize = Thunk<&ScreenKeyboard::OnGetSize>::Call,
                                 .SetPosition = Thunk<&ScreenKeyboard::OnSetPosition>::Call,
                                 .GetPosition = Thunk<&ScreenKeyboard::OnGetPosition>::Call,
                                 .SetPointerDevice = Thunk<&ScreenKeyboard::OnPointer>::Call,
                                 .Stop = Thunk<&ScreenKeyboard::OnHide>::Call,
                                 .SetGraphicsOutput = Thunk<&ScreenKeyboard::OnSetGraphicsOutput>::Call,
                                 .Render = Thunk<&ScreenKeyboard::OnRender>::Call},
        keyboard_(keyboard) {}

 private:
  Status OnSetGraphicsOutput(uefi::GraphicsOutputProtocol* output, uint8_t enable) {
    output_ = enable ? output : nullptr;
    return Status::kSuccess;
  }

  // It starts at the top of the screen, in the middle.
  Status OnStart() {
    if (!output_) return Status::kNotReady;
    const uefi::GraphicsModeInfo& screen = *output_->mode->info;
    x_ = std::max<int>(screen.width - kKeyboardWidth, 0) / 2;
    y_ = std::min<uint32_t>(kTopMargin, std::max<int>(screen.height - kKeyboardHeight, 0));
    return Status::kSuccess;
  }

  Status OnShow() {
    shown = true;
    states_ = {};
    return Status::kSuccess;
  }

  Status OnHide() {
    shown = false;
    held_.reset();
    return Status::kSuccess;
  }

  Status OnSetMode(KeyboardLayout layout) {
    if (std::exchange(layout_, layout) != layout) Redraw();
    return Status::kSuccess;
  }

  Status OnGetSize(uint32_t* width, uint32_t* height) {
    *width = kKeyboardWidth;
    *height = kKeyboardHeight;
    return Status::kSuccess;
  }

  Status OnSetPosition(uint32_t, uint32_t y, uint32_t x) {
    x_ = x;
    y_ = y;
    return Status::kSuccess;
  }

  Status OnGetPosition(uint32_t, uint32_t* y, uint32_t* x) {
    *x = x_;
    *y = y_;
    return Status::kSuccess;
  }

  Status OnRender(void** pixels) {
    const std::span picture(static_cast<uefi::BltPixel*>(*pixels), kKeyboardWidth * kKeyboardHeight);
    for (const KeyCap& cap : LayOutKeys(layout_, states_)) {
      const bool lit = cap.toggle == KeyToggle::kShift      ? states_.shifted
                       : cap.toggle == KeyToggle::kCapsLock ? states_.caps_lock
                                                            : held_ && cap.Contains(held_->x, held_->y);
      DrawKeyCap(cap, lit, picture);
    }
    return Status::kSuccess;
  }

  // A key types when it is released: Enter takes the keyboard away, and a button still held would press what
  // lay under it.
  Status OnPointer(PointerDeviceProtocol* pointer) {
    int32_t x = 0, y = 0, z = 0;
    PointerButtons buttons = PointerButtons::kNone;
    const bool over_keys = pointer && Succeeded(pointer->GetPosition(pointer, &x, &y, &z)) &&
                           Succeeded(pointer->GetButtons(pointer, &buttons));
    const bool pressed = over_keys && buttons == PointerButtons::kPrimary;
    if (pressed == held_.has_value()) return Status::kSuccess;
    if (!pressed && over_keys) TypeKeyAt(*held_);
    held_ = pressed ? std::optional(Place{int(x - x_), int(y - y_)}) : std::nullopt;
    Redraw();
    return Status::kSuccess;
  }

  struct Place {
    int x;
    int y;
  };

  void TypeKeyAt(Place place) {
    for (const KeyCap& cap : LayOutKeys(layout_, states_)) {
      if (!cap.Contains(place.x, place.y)) continue;
      if (cap.toggle == KeyToggle::kCapsLock) states_.caps_lock = !states_.caps_lock;
      states_.shifted = cap.toggle == KeyToggle::kShift && !states_.shifted;
      if (cap.toggle == KeyToggle::kNone) keyboard_.Type(cap.key);
    }
  }

  void Redraw() {
    if (!shown || !output_) return;
    std::vector<uefi::BltPixel> picture(kKeyboardWidth * kKeyboardHeight);
    void* pixels = picture.data();
    IgnoreStatus(OnRender(&pixels));
    IgnoreStatus(output_->Blt(output_, picture.data(), uefi::BltOperation::kBufferToVideo, 0, 0, x_, y_,
                              kKeyboardWidth, kKeyboardHeight, 0));
  }

  Keyboard& keyboard_;
  uefi::GraphicsOutputProtocol* output_ = nullptr;
  KeyboardLayout layout_ = KeyboardLayout::kFull;
  uint32_t x_ = 0;
  uint32_t y_ = 0;
  KeyStates states_;
  std::optional<Place> held_;  // Where the button went down, from the keyboard's corner.
};

}  // namespace

Status InstallScreenKeyboard(Keyboard& keyboard) {
  static ScreenKeyboard screen_keyboard(keyboard);
  Handle handle = nullptr;
  return InstallProtocol<OnScreenKeyboardProtocol>(handle, &screen_keyboard);
}

}  // namespace foyer::board
