// What the tests of the widgets share.
#pragma once

#include <gtest/gtest.h>

#include "platform/support/wide_format.h"
#include "tests/sim/toolkit_screen.h"
#include "toolkit/runtime/front_end_calls.h"
#include "toolkit/widgets/styles.h"

namespace foyer {

using namespace std::chrono_literals;
using sim::Key;
using Numbers = std::vector<uint64_t>;

inline BoundOptions Options(std::initializer_list<std::optional<std::u16string>> texts) {
  return {.texts = texts};
}

inline BoundOptions NumberedOptions(size_t count) {
  BoundOptions options;
  for (size_t i = 0; i < count; ++i) options.texts.push_back(WideFormat(u"Option %d.", i));
  return options;
}

// In the order in which a page binds.
inline void BindValue(CWidget& widget, ValueType type, Value value, BoundData data = {}) {
  if (data.index() != 0) widget.SetBoundData(std::move(data));
  widget.SetValueType(type);
  widget.SetValue(std::move(value));
  widget.SetState(widget.GetState());
}

// Stands in for the front end, and keeps the texts of the notices that it is asked to show.
class WidgetTest : public testing::Test, public ToolkitHost {
 protected:
  WidgetTest() { InstalledToolkitHost = this; }

  void ShowNotice(uefi::StringId, uefi::StringId text, CWidget&) override { notices.push_back(text); }

  template <class Widget>
  Widget& AddFocused(const PropertyList& style, ValueType type = {}, Value value = {}, BoundData data = {}) {
    Widget& widget = screen.Add<Widget>(style.At(100, 100).With(Property::kFocusable, true));
    BindValue(widget, type, std::move(value), std::move(data));
    SetKeyFocus(widget.view());
    screen.Settle();
    screen.events.clear();
    return widget;
  }

  void Press(std::initializer_list<Key> keys) {
    for (const Key& key : keys) screen.Press(key);
  }

  // The values of the kActivate reports since the last call.
  std::vector<Value> TakeActivations() {
    std::vector<Value> values;
    for (const OwnerEvent& event : std::exchange(screen.events, {})) {
      if (event.code == OwnerEventCode::kActivate) values.push_back(event.value() ? *event.value() : Value());
    }
    return values;
  }

  Numbers TakeNumbers() {
    Numbers numbers;
    for (const Value& value : TakeActivations()) numbers.push_back(value.number() ? *value.number() : ~0ull);
    return numbers;
  }

  sim::ToolkitScreen screen;
  std::vector<uefi::StringId> notices;
};

}  // namespace foyer
