// The menu bar of the text-mode setup.
#pragma once

#include "engine/textui/setup_control.h"

namespace foyer {

// The top-level pages, in the order of the bar.
std::vector<PageIndex> MenuPages();

// Left and Right report ItemChosen with the index of a page. On a sub-page the bar shows only the top-level
// page above it, and they do nothing.
class MenuControl : public SetupControl {
 public:
  explicit MenuControl(const SetupPageRecord& page);

  Status Draw() override;
  Status HandleAction(ActionRecord& action) override;

 private:
  std::u16string Label(size_t item) const;
  // The items from `first` on that fit into the bar end before this one.
  size_t EndOfBarPage(size_t first) const;

  const std::vector<PageIndex> items_ = MenuPages();
  size_t current_ = 0;
  const bool on_sub_page_;
  const bool on_modal_page_;
};

}  // namespace foyer
