// The controls that offer options: one-of lists, checkboxes and ordered lists.
#pragma once

#include "engine/textui/list_box_control.h"
#include "engine/textui/setup/page_control.h"

namespace foyer {

// "+" and "-" step through the options, and Enter opens them as a list.
class PopupSelectControl : public PageControl {
 public:
  using PageControl::PageControl;

  bool IsEditing() const override { return list_ != nullptr; }
  Status Draw() override;
  Status HandleAction(ActionRecord& action) override;

 protected:
  void OpenList(const OptionList& options, size_t current);
  void FillList(const OptionList& options, size_t current);
  virtual Status OnListAction(ActionRecord& action) { return list_->HandleAction(action); }
  // Nothing when the list was cancelled.
  virtual void OnListClosed(std::optional<size_t> chosen);

  std::unique_ptr<ListBoxControl> list_;

 private:
  std::optional<std::u16string> ValueText() const override;
  Status OnKey(KeyKind key, const ActionRecord&) override;
  void Choose(size_t index);

  std::optional<CallbackRecord> outcome_;  // Of the open list.
};

// Shows one entry a line. In the open list "+" and "-" move an entry; the order holds however it is closed.
class OrderedListControl : public PopupSelectControl {
 public:
  using PopupSelectControl::PopupSelectControl;

 private:
  std::optional<std::u16string> ValueText() const override;
  Status OnKey(KeyKind key, const ActionRecord&) override;
  Status OnListAction(ActionRecord& action) override;
  void OnListClosed(std::optional<size_t>) override;

  OptionList StoredOrder() const;
  Status MoveEntry(int step);

  OptionList entries_;  // While the list is open.
  size_t highlighted_ = 0;
};

}  // namespace foyer
