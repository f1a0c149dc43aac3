// What the containers' tests share: a screen, and plain widgets to put into containers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/sim/toolkit_screen.h"

namespace foyer {

using namespace std::chrono_literals;
using sim::Key;

class ContainerTest : public testing::Test {
 protected:
  // Widgets that take the focus and pass every arrow up.
  std::vector<CView*> AddItems(CWidget& container, int count, Size size) {
    LayoutHold hold(container.GetContentView());
    std::vector<CView*> items;
    while (count-- > 0) {
      const auto properties = PropertyList{{Property::kFocusable, true}}.Sized(size.width, size.height);
      items.push_back(&screen_.Add<CWidget>(properties, *container.GetContentView()).view());
    }
    return items;
  }

  // The place of the focus among `items`; -1 when it is elsewhere.
  static int FocusIn(const std::vector<CView*>& items) {
    const auto found = std::ranges::find(items, GetFocusManager().Find(FocusKind::kCurrent));
    return found == items.end() ? -1 : found - items.begin();
  }

  // Also waits for the scrolling that the key starts.
  void Press(Key key, int times = 1) {
    while (times-- > 0) {
      screen_.Press(key);
      screen_.Wait(110ms);
    }
  }

  sim::ToolkitScreen screen_;
};

}  // namespace foyer
