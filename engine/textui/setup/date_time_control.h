// A date or a time, edited one field at a time. Digits are shifted in from the right.
#pragma once

#include "engine/textui/setup/page_control.h"

namespace foyer {

// Switches the date, time and numeric controls to their replacement methods, for good: dates and numbers are
// no longer drawn, numbers take no keys, and digits typed into a date are never stored.
void InstallDateTimeHandlers();
bool DateTimeHandlersInstalled();

class DateTimeControl : public PageControl {
 public:
  using PageControl::PageControl;
  Status SetFocus(bool focused) override;

 protected:
  static constexpr int kFieldCount = 3;

  // The text around the fields.
  virtual std::u16string Opening(const uefi::Time&) const { return u"["; }
  virtual char16_t Separator() const = 0;

  virtual size_t Digits(int /*field*/) const { return 2; }
  virtual unsigned Field(const uefi::Time& time, int field) const = 0;
  virtual void SetField(uefi::Time& time, unsigned value) const = 0;
  // Changes the current field by one and stores the result. Gives the last value that it tried.
  virtual uefi::Time Step(uefi::Time time, bool up) const = 0;
  virtual bool StoresEntries() const { return true; }

  int field_ = 0;

 private:
  std::optional<std::u16string> ValueText() const override { return u""; }
  void DrawValue(const TextRect& area, TextAttribute) override;
  Status OnKey(KeyKind key, const ActionRecord& action) override;
  Status OnRefreshDue() override;
  bool IsUnderPointer(const PointerEventRecord& pointer) const override;

  uefi::Time Read() const;
  std::u16string FieldText(const uefi::Time& time, int field) const;
  void ShiftIn(char16_t digit);
  void Commit();

  std::optional<std::u16string> entry_;  // Of the current field, while it is being edited.
};

// Month, day, year.
class DateControl : public DateTimeControl {
 public:
  using DateTimeControl::DateTimeControl;
  Status Draw() override;

 private:
  enum { kMonth, kDay, kYear };

  std::u16string Opening(const uefi::Time& time) const override;
  char16_t Separator() const override { return u'/'; }
  size_t Digits(int field) const override { return field == kYear ? 4 : 2; }
  unsigned Field(const uefi::Time& time, int field) const override;
  void SetField(uefi::Time& time, unsigned value) const override;
  uefi::Time Step(uefi::Time time, bool up) const override;
  bool StoresEntries() const override { return !DateTimeHandlersInstalled(); }
};

class TimeControl : public DateTimeControl {
 public:
  using DateTimeControl::DateTimeControl;

 private:
  enum { kHour, kMinute, kSecond };

  char16_t Separator() const override { return u':'; }
  unsigned Field(const uefi::Time& time, int field) const override;
  void SetField(uefi::Time& time, unsigned value) const override;
  uefi::Time Step(uefi::Time time, bool up) const override;
};

}  // namespace foyer
