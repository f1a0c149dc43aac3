// The base of the date and the time picker: one line, which Enter turns into three fields with buttons.
#pragma once

#include <array>

#include "toolkit/containers/pack_layout.h"
#include "toolkit/widgets/text_button.h"

namespace foyer {

// Opening is reported as kPageNotice with kHidden and closing with kVisible, so that the owner's refresh
// waits. Before it closes, Set reports kActivate with the new time, and Cancel kActivate without.
// While it is open, Tab goes round the three fields, Set and Cancel; a bar under the focused field marks it.
class CPicker : public CControl {
 public:
  static constexpr size_t kFieldCount = 3;
  using Fields = std::array<int, kFieldCount>;

  bool is_open() const { return open_; }

  void SetProperties(const PropertyList& properties) override;
  void SetValue(Value value) override;
  void UpdateStateColours() override;
  CView* GetContentView() override { return &value_line_.view(); }

  bool OnKey(KeyKind key) override;
  void OnEvent(ViewEventCode code) override;
  void OnPointerUpElsewhere(const PointerEvent& event) override;
  void OnClick(const PointerEvent&) override {}
  void OnHoverEnter(const PointerEvent&) override {}
  void OnHoverLeave(const PointerEvent&) override {}
  void OnWidthChanged() override;

 protected:
  struct FieldRange {
    int first;
    int last;
  };

  explicit CPicker(CView& parent);

  virtual Fields FieldsOf(const uefi::Time& time) const = 0;
  virtual void Store(const Fields& fields, uefi::Time& time) const = 0;
  // A step beyond one end goes to the other.
  virtual FieldRange RangeOf(size_t field, const Fields& fields) const = 0;

 private:
  CTextButton* CreateButton(std::function<void()> action);
  void StyleButtons(const PropertyList& properties);
  void FitHeight();

  void OpenPanel();
  void ClosePanel();
  void Commit();
  void Cancel();
  bool OnOpenKey(KeyKind key);
  void FocusStop(size_t stop);
  bool OnButtonKey(KeyKind key);
  void Step(size_t field, bool up);
  void ShowField(size_t field);
  // The fields, then Set and Cancel: where the keys go while the panel is open.
  std::array<CView*, kFieldCount + 2> FocusViews() const;

  CTextLabel& value_line_;
  CView& panel_;
  CPackLayout& layout_;
  std::array<CTextButton*, kFieldCount> up_buttons_;
  std::array<CTextLabel*, kFieldCount> field_labels_;
  std::array<CView*, kFieldCount> field_marks_;  // Each under its field.
  std::array<CTextButton*, kFieldCount> down_buttons_;
  CTextButton* set_button_;
  CTextButton* cancel_button_;
  Fields fields_{};
  size_t focused_stop_ = 0;  // An index of FocusViews().
  bool open_ = false;
};

}  // namespace foyer
