// The list of properties that configures a widget:
//
//   PropertyList row = {{Property::kHeight, kRowHeight}, {Property::kFocusable, true}};
//   row.Set(Property::kWidth, kRowWidth);
//   PropertyList ok = theme::Button().At(200, 120).Sized(96, 32).With({{Property::kFontSize, 18}});
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/uefi/guid.h"
#include "toolkit/views/property_ids.h"

namespace foyer {

struct FanCurveRecord;

// What a line graph draws: one of a fan's curves, or samples between 0 and the maximum.
struct GraphSettings {
  bool curve_mode = false;
  uint16_t sample_maximum = 0;

  friend constexpr bool operator==(const GraphSettings&, const GraphSettings&) = default;
};

// The kinds that a property keeps as a number of 32 bits.
template <class T>
concept PropertyNumber = std::is_integral_v<T> || std::is_enum_v<T>;

// A number of 32 bits (a distance, a flag, a colour, an image id, any enumeration), a GUID or a chart's data.
class PropertyValue {
 public:
  template <PropertyNumber T>
  constexpr PropertyValue(T number) : value_(static_cast<int32_t>(number)) {}
  constexpr PropertyValue(const uefi::Guid& guid) : value_(guid) {}
  constexpr PropertyValue(GraphSettings settings) : value_(settings) {}
  constexpr PropertyValue(const FanCurveRecord* curves) : value_(curves) {}

  // Nothing when the value is of another kind.
  template <class T>
  constexpr std::optional<T> As() const {
    const auto* value = std::get_if<std::conditional_t<PropertyNumber<T>, int32_t, T>>(&value_);
    return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
  }

  friend constexpr bool operator==(const PropertyValue&, const PropertyValue&) = default;

 private:
  std::variant<int32_t, uefi::Guid, GraphSettings, const FanCurveRecord*> value_;
};

struct WidgetProperty {
  Property id;
  PropertyValue value;
};

// Holds each property once, in the order in which they were first set. Copies share their entries until one
// of them changes, so that the many items made from one style hold it once.
class PropertyList {
 public:
  PropertyList() = default;
  PropertyList(std::initializer_list<WidgetProperty> properties);

  PropertyList& Set(Property id, PropertyValue value);
  PropertyList& Remove(Property id);

  // Copies with changes.
  [[nodiscard]] PropertyList With(const PropertyList& changes) const;
  [[nodiscard]] PropertyList With(Property id, PropertyValue value) const;
  [[nodiscard]] PropertyList At(int x, int y) const;
  [[nodiscard]] PropertyList Sized(int width, int height) const;

  // Pages are designed for 1024 x 768. This is the list for a screen that is larger by these factors.
  [[nodiscard]] PropertyList Scaled(float scale_x, float scale_y) const;

  bool Has(Property id) const { return Find(id) != nullptr; }

  // if (auto width = properties.Get(Property::kWidth)) view.SetWidth(*width);
  template <class T = int>
  std::optional<T> Get(Property id) const {
    const PropertyValue* value = Find(id);
    return value ? value->As<T>() : std::nullopt;
  }

  // Stores the property in `field` when the list has it, and says whether it did.
  template <class T>
  bool Read(Property id, T& field) const {
    const std::optional<T> value = Get<T>(id);
    if (value) field = *value;
    return value.has_value();
  }

  bool IsOn(Property id) const { return Get<bool>(id).value_or(false); }

  bool empty() const { return !entries_ || entries_->empty(); }
  const WidgetProperty* begin() const { return entries_ ? entries_->data() : nullptr; }
  const WidgetProperty* end() const { return entries_ ? entries_->data() + entries_->size() : nullptr; }

 private:
  const PropertyValue* Find(Property id) const;
  // The entries, for a change: copied first while another list shares them.
  std::vector<WidgetProperty>& Own();

  std::shared_ptr<std::vector<WidgetProperty>> entries_;
};

}  // namespace foyer
