// A framed window in the middle of the screen: the base of the text-mode boxes.
#pragma once

#include <string>

#include "engine/textui/setup_control.h"

namespace foyer {

class PopupControl : public SetupControl {
 public:
  // The columns that a popup leaves free when it would be wider than the screen.
  static constexpr int kScreenMargin = 10;

  enum class Layout {
    kWindow,     // With a shadow, and the title in the top line of the frame.
    kSectioned,  // The title has a section above the area and the footer one below it.
  };

  PopupControl(std::u16string_view title, Layout layout);
  ~PopupControl() override { RestoreTextScreen(std::move(saved_screen_)); }

  Status Draw() override;
  Status SetFocus(bool focused) override;
  // Limits the size to what the screen can show, and centres the popup.
  void SetDimensions(int width, int height) override;

  void SetTitle(std::u16string_view title) { title_ = title; }

  // The screen as it is now comes back when the popup is destroyed.
  void RestoreScreenOnClose() { saved_screen_ = SaveTextScreen(); }

  // All that Draw paints, with the sections or the shadow.
  TextRect Extent() const;

 protected:
  // A line of text, centred in `row` between two blanks.
  virtual void DrawPopupTitle(std::u16string_view text, int row) const;

  // Takes the popup out of the live screen, so that it can be drawn again at another size.
  void RevertToSavedScreen() const;

  std::u16string title_;
  std::u16string footer_;

 private:
  int TitleRows() const;
  std::vector<std::u16string_view> FooterLines() const;
  void DrawSections() const;

  const Layout layout_;
  SavedTextScreen saved_screen_;
};

}  // namespace foyer
