// A field that shows the selected option, and drops down a list of all of them.
#pragma once

#include "toolkit/widgets/list_box.h"
#include "toolkit/widgets/text_button.h"

namespace foyer {

// A choice is reported as kActivate with the option's index. The field changes when the owner sets the value.
class CComboBox : public CControl {
 public:
  explicit CComboBox(CView& parent);
  ~CComboBox() override;

  const CTextLabel& text_label() const { return label_; }
  const CListBox& list() const { return list_; }
  bool is_open() const { return open_; }
  void OpenList();
  void CloseList();

  void SetProperties(const PropertyList& properties) override;
  void SetValueType(ValueType type) override;
  void SetBoundData(BoundData data) override { list_.SetBoundData(std::move(data)); }
  void SetValue(Value value) override;
  void SetState(WidgetState state) override;
  void UpdateStateColours() override;
  CView* GetContentView() override { return &label_.view(); }

  bool OnKey(KeyKind key) override;
  void OnClick(const PointerEvent& event) override;
  void OnPointerUpElsewhere(const PointerEvent& event) override;
  void OnFocusOut() override;
  void OnEvent(ViewEventCode) override {}
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  void PlaceParts();
  void PlaceList();
  void ShowOption(const BoundOptions& options, std::u16string_view option);
  void ShowDecoration();
  void OnDropButtonEvent(const OwnerEvent& event);
  void OnListEvent(const OwnerEvent& event);

  CTextLabel& label_;
  CTextButton& drop_button_;
  CListBox& list_;
  WidgetStyle plain_style_;   // As the properties gave it, before any markup.
  WeakRef<CView> after_box_;  // The next siblings of the box and of its row, while it is open.
  WeakRef<CView> after_row_;
  bool open_ = false;
  bool status_mode_ = false;
};

}  // namespace foyer
