/*
 * Keeps a widget's properties in a small vector that is searched linearly and shared between
 * copies. Changes go through Own, which detaches the list from its sharers first, and the copying
 * methods build on Set, so a copy that ends up equal still shares its entries.
 */
#include "toolkit/views/properties.h"

#include <algorithm>

namespace foyer {
namespace {

using enum Property;

constexpr Property kScaledByWidth[] = {
    kX,          kMarginX,    kTextX,         kTextRightInset, kWidth,  kIconSize,        kTitleWidth,
    kPlotInsetX, kPlotInsetY, kMinimumHeight, kTitleX,         kTitleY, kDropButtonWidth, kFieldWidth};
constexpr Property kScaledByHeight[] = {kY, kMarginY, kHeight, kFontSize, kDropButtonHeight, kFieldHeight};

}  // namespace

PropertyList::PropertyList(std::initializer_list<WidgetProperty> properties) {
  if (properties.size() == 0) return;
  Own().reserve(properties.size());
  // Going through Set keeps ids unique: a repeated id keeps its first place and takes the last
  // value.
  for (const auto& [id, value] : properties) Set(id, value);
}

// Call this before any write. It may replace the vector, so pointers and iterators obtained
// earlier may belong to another list's entries.
std::vector<WidgetProperty>& PropertyList::Own() {
  if (!entries_) {
    entries_ = std::make_shared<std::vector<WidgetProperty>>();
  } else if (entries_.use_count() > 1) {
    entries_ = std::make_shared<std::vector<WidgetProperty>>(*entries_);
  }
  return *entries_;
}

PropertyList& PropertyList::Set(Property id, PropertyValue value) {
  // An equal value returns before Own, which would copy shared entries for nothing.
  if (const PropertyValue* found = Find(id); found && *found == value) return *this;
  std::vector<WidgetProperty>& entries = Own();
  const auto entry = std::ranges::find(entries, id, &WidgetProperty::id);
  if (entry == entries.end()) {
    entries.push_back({id, value});
  } else {
    entry->value = value;
  }
  return *this;
}

PropertyList& PropertyList::Remove(Property id) {
  if (Find(id)) std::erase_if(Own(), [id](const WidgetProperty& entry) { return entry.id == id; });
  return *this;
}

PropertyList PropertyList::With(const PropertyList& changes) const {
  PropertyList result = *this;
  for (const auto& [id, value] : changes) result.Set(id, value);
  return result;
}

PropertyList PropertyList::With(Property id, PropertyValue value) const { return With({{id, value}}); }

PropertyList PropertyList::At(int x, int y) const { return With({{kX, x}, {kY, y}}); }

PropertyList PropertyList::Sized(int width, int height) const {
  return With({{kWidth, width}, {kHeight, height}});
}

PropertyList PropertyList::Scaled(float scale_x, float scale_y) const {
  PropertyList result = *this;
  if (empty()) return result;
  // The two tables have no id in common, so a value is scaled at most once. The cast drops the
  // fraction: 25 at a factor of 1.25 is 31.25 and becomes 31.
  for (auto& [id, value] : result.Own()) {
    const float distance = value.As<int>().value_or(0);
    if (std::ranges::contains(kScaledByWidth, id)) value = static_cast<int>(distance * scale_x);
    if (std::ranges::contains(kScaledByHeight, id)) value = static_cast<int>(distance * scale_y);
  }
  return result;
}

// The pointer holds only until the list changes. A list without entries has null for both begin
// and end, and finds nothing.
const PropertyValue* PropertyList::Find(Property id) const {
  const auto entry = std::ranges::find(*this, id, &WidgetProperty::id);
  return entry == end() ? nullptr : &entry->value;
}

}  // namespace foyer
