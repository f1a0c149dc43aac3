// A number that is typed in place, or stepped with "+" and "-".
#pragma once

#include "engine/textui/setup/page_control.h"
#include "platform/setup/number_range.h"

namespace foyer {

// A value that is edited in place as a text. The first character typed replaces it; Esc brings it back.
class TextEditControl : public PageControl {
 public:
  TextEditControl(SetupApplication& application, ShownControl shown, size_t max_length)
      : PageControl(application, std::move(shown)), max_length_(max_length) {}

 protected:
  virtual std::u16string StoredText() const = 0;

  // These two are kUnsupported when there is no room, or nothing to remove.
  Status Append(char16_t character);
  Status RemoveLast();

  std::optional<std::u16string> entry_;  // While an edit is pending.

 private:
  std::optional<std::u16string> ValueText() const override { return u""; }
  void DrawValue(const TextRect& area, TextAttribute colours) override;

  const size_t max_length_;
};

class NumericControl : public TextEditControl {
 public:
  NumericControl(SetupApplication& application, ShownControl shown);
  Status Draw() override;

 private:
  // Takes `shown` by reference, so that the length is read before the base takes it.
  NumericControl(SetupApplication& application, size_t max_length, ShownControl&& shown);

  std::u16string StoredText() const override;
  Status OnKey(KeyKind key, const ActionRecord& action) override;
  Status OnRefreshDue() override;

  uint64_t Extend(uint64_t stored) const;
  // In range: in place of a stored value that is not, the default or the nearest limit.
  uint64_t Value() const;
  std::optional<uint64_t> Parse(std::u16string_view text) const;
  void Commit();
  Status Step(bool up);

  const size_t width_;
  const uint8_t display_;
  NumberRange range_;
};

}  // namespace foyer
