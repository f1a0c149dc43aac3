// A scrolling list of options. The chosen row's index is reported as kActivate, or ends a modal box.
#pragma once

#include <vector>

#include "toolkit/containers/list_scroller.h"
#include "toolkit/widgets/list_row.h"

namespace foyer {

class CListBox : public CWidget {
 public:
  explicit CListBox(CView& parent);

  // Null while it is bound to none.
  const BoundOptions* options() const { return std::get_if<BoundOptions>(&bound_data()); }
  std::span<CListRow* const> rows() const { return rows_; }
  size_t current_index() const { return current_; }
  // The row last chosen by a click, Enter, '+' or '-', until other options come. It stays marked while the
  // highlight is on another row or the list does not have the focus.
  std::optional<size_t> chosen_index() const { return chosen_; }

  // Whether the current row is marked. It is while the list has the focus.
  void ShowHighlight(bool on);
  // Makes the selected row the current one again, and puts it in sight.
  void ReturnToSelected();

  void SetProperties(const PropertyList& properties) override;
  void SetBoundData(BoundData data) override;
  // The selected index, for ValueType::kOption.
  void SetValue(Value value) override;
  CView* GetContentView() override { return &list_; }

  bool OnKey(KeyKind key) override;
  void OnFocusIn() override;
  void OnFocusOut() override;
  void OnClick(const PointerEvent&) override {}
  void OnPointerUpElsewhere(const PointerEvent& event) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  enum class Scroll { kGlide, kJump };

  void BuildRows();
  void AddRow();
  WidgetStyle RowStyle() const;
  void BindRow(CListRow& row, std::u16string_view option, const WidgetStyle& plain);
  size_t PageSize() const;

  void MoveTo(size_t index, Scroll scroll);
  std::optional<size_t> RowFor(KeyKind key) const;
  bool IsCut(size_t index, ScrollEdge edge) const;
  void Step(bool forward);
  void RowClicked(size_t index);
  void Choose(size_t index);
  void MarkChosen(std::optional<size_t> index);

  CListScroller& scroller_;
  CView& list_;
  std::vector<CListRow*> rows_;
  size_t selected_ = 0;
  size_t current_ = 0;
  std::optional<size_t> chosen_;
  bool highlight_shown_ = false;
  bool fit_to_rows_ = true;
  TextFit row_fit_ = TextFit::kWrap;  // A list of names and paths from outside keeps its rows one line high.
};

}  // namespace foyer
