// The loops that the graphical setup runs in, and the input that they read.
#pragma once

#include <optional>

#include "platform/protocols/key_code.h"
#include "toolkit/graphics/geometry.h"

namespace foyer {

enum class PointerAction : uint8_t { kNone, kLeft, kRight, kThird, kWheelUp, kWheelDown };

struct PointerSample {
  Point position;
  PointerAction action = PointerAction::kNone;
};

// Implemented by the front end's PointerAdapter.
class PointerSource {
 public:
  // None when nothing has changed.
  virtual std::optional<PointerSample> ReadPointer() = 0;
  // Last in each pass of the main loop.
  virtual void EndOfPass() {}

 protected:
  ~PointerSource() = default;
};

struct Application {
  // Each loop clears its flag on entry, and returns after the pass in which it is set. The flag stays set, so
  // a dialog that ends also ends the dialog that opened it, unless that one clears it.
  bool main_quit = false;
  bool modal_quit = false;

  KeyCodeProtocol* key_code_input = nullptr;
  uefi::SimpleTextInputExProtocol* text_input = nullptr;  // Used when there is no key_code_input.
  EngineKeyData current_key{};                            // The key being dispatched, or the last one.

  PointerSource* pointer_adapter = nullptr;  // Not owned.
  Point pointer;
  bool left_held = false;
  bool right_held = false;
  // The left button is down for a press that a box threw away: the views see it up until it is released.
  bool left_press_dropped = false;
  // A key or an animation may have moved views under the pointer, which the next pass looks at.
  bool views_moved = false;
};

Application& GetApplication();

// While this is set, RunModalLoop draws one frame and returns.
inline bool ModalSinglePass = false;

void RunMainLoop();
// For dialogs: neither shows a requested page nor takes in changed forms.
void RunModalLoop();
// What RunModalLoop does under ModalSinglePass: draws what has changed, and reads no input.
void DrawOneFrame();

// Each reads once, and gives false when there was nothing.
bool PollKeys();
bool PollPointer();
// Hands the current key to the focus.
void DispatchKey();
// Throws away the keys that wait to be read, and says whether there were any.
bool DropWaitingKeys();
// Ends the press under way without a click. The views see the button up until it is released and pressed
// again.
void DropPointerPress();
// What a box does in the pass that draws it: a key or a press that came before answers nothing in it, and
// it settles, as the engine's boxes do, so that one that comes a moment later is thrown away too: the second
// press of a double press or of a double click.
void SettleOpenedBox();

}  // namespace foyer
