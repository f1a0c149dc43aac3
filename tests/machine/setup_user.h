// Works the graphical setup in QEMU. Setup drops keys that are typed ahead, so each step waits until the
// screen has answered it: use these only for input that changes the picture.
#pragma once

#include "tests/machine/qemu.h"

namespace foyer::machine {

class SetupUser {
 public:
  explicit SetupUser(Qemu& qemu) : qemu_(qemu) {}

  // Waits for POST, presses DEL and waits for the advanced mode.
  void EnterSetup();
  // Until a page of the advanced mode stands whole in its place, with the focus on one of its rows.
  void WaitForRows();

  void Press(std::initializer_list<std::string_view> keys);
  void Type(std::string_view text);
  void Click(int x, int y);
  // The dialog's button that has the focus.
  void ClickOk();

  static bool ShowsDialog(const Screen& screen);
  // The list of System Language, the first page's focused row, is open: English, its first row, has the
  // accent.
  static bool ShowsLanguageList(const Screen& screen);
  // Where the focused button of a dialog begins, or -1: a dialog grows with its list.
  static int FocusedButtonTop(const Screen& screen);

 private:
  void Do(std::string_view what, const std::function<void()>& input);

  Qemu& qemu_;
};

}  // namespace foyer::machine
