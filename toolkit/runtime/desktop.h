// The root views of the graphical setup: the page layer, and above it the help box and the cursor.
#pragma once

#include "platform/uefi/graphics_output.h"
#include "toolkit/views/element.h"

namespace foyer {

class CTextBox;

// Its own view is the page layer, under which every page is made.
class CDesktop : public CElement {
 public:
  explicit CDesktop(CView& screen_root);

  CView& screen_root() const { return *view().GetParent(); }
  Size screen_size() const { return screen_root().GetSize(); }
  CTextBox& help_box() const { return *help_box_; }

 private:
  CTextBox* help_box_ = nullptr;
};

// Makes the root views for the output's current mode, and points the blitter, the screen manager and the
// pointer dispatcher at them. An earlier desktop is closed first.
CDesktop& OpenDesktop(uefi::GraphicsOutputProtocol& output);
// Destroys every view and gives the screen's memory back.
void CloseDesktop();
// Null while none is open.
CDesktop* GetDesktopObject();

}  // namespace foyer
