// The POST manager's popup list.
#include <span>

#include "engine/post/text_output.h"
#include "engine/textui/default_boxes.h"
#include "engine/textui/list_box_control.h"

namespace foyer {
namespace {

// A list box over a caller's items, which the items' callbacks may change while it is open.
class PopupList {
 public:
  PopupList(HiiHandle package, StringId title, StringId help, std::span<PopupListItem> items)
      : package_(package),
        title_(title),
        help_(help),
        items_(items),
        box_(Text(title), ListBoxControl::Mode::kMenu) {
    box_.SetCallback([this](const CallbackRecord& record) {
      if (const auto* chosen = std::get_if<ItemChosen>(&record)) {
        PopupListItemCallback(chosen->index);
      } else if (!std::ranges::contains(items_, PopupItemState::kClosingHotKey, &PopupListItem::state)) {
        result_ = Status::kAborted;
      }
    });
    RebuildPopupListItems();
  }

  Status Run(uint16_t& selected) {
    const std::unique_ptr<ActionReader> reader = TRY(ActionReader::Create());
    reader->OpenBox();
    if (selected < items_.size() && box_.items()[selected].selectable()) box_.SetCurrent(selected);
    while (!result_) {
      IgnoreStatus(box_.Draw());
      FlushTextScreen();
      ActionRecord& action = reader->Next();
      selected = box_.current();
      if (Failed(box_.HandleAction(action))) continue;
      CheckClosingHotKeys(*action.key());
      selected = closed_on_.value_or(box_.current());
    }
    return *result_;
  }

 private:
  std::u16string Text(StringId id) const { return id == 0 ? u"" : HiiText(package_, id); }

  void RebuildPopupListItems() {
    std::vector<ListBoxItem> lines;
    for (const PopupListItem& item : items_) {
      lines.push_back({.text = Text(item.token),
                       .separator = item.token == PopupListItem::kSeparator,
                       .state = item.state,
                       .key = item.key});
    }
    box_.SetTitle(Text(title_));
    box_.SetListBoxItems(std::move(lines), Text(help_));
  }

  void PopupListItemCallback(uint16_t index) {
    const PopupListItem& item = items_[index];
    if (!item.callback) {
      result_ = Status::kSuccess;
      return;
    }
    const bool hidden = box_.items()[index].hidden();
    item.callback(item.context, &box_, &index);
    RefreshPopupListItems(hidden || index >= items_.size() ? box_.current() : index);
  }

  // Shows what a callback has changed, and moves on from a selection that it has disabled or hidden.
  void RefreshPopupListItems(size_t selection) {
    RebuildPopupListItems();
    box_.SetCurrent(selection);
    const ListBoxItem& item = box_.items()[selection];
    if (!item.hidden()) {
      if (!item.selectable()) box_.MoveSelection(1);
    } else if (!items_[selection].callback) {
      result_ = Status::kSuccess;
      closed_on_ = selection;
    }
  }

  void CheckClosingHotKeys(const EngineKeyData& key) {
    for (const ListBoxItem& item : box_.items()) {
      if (item.state == PopupItemState::kClosingHotKey && item.HasHotKey(key)) result_ = Status::kAborted;
    }
  }

  const HiiHandle package_;
  const StringId title_;
  const StringId help_;
  const std::span<PopupListItem> items_;
  ListBoxControl box_;
  std::optional<Status> result_;
  std::optional<size_t> closed_on_;
};

}  // namespace

Status EFIAPI RunPopupList(HiiHandle package, StringId title, StringId help, PopupListItem* items,
                           uint16_t count, uint16_t* selected) {
  if (!items || !selected) return Status::kInvalidParameter;
  bool any_shown = false;
  for (PopupListItem& item : std::span(items, count)) {
    if (ListBoxItem{.state = item.state}.hidden()) continue;
    if (item.token == PopupListItem::kHidden) {
      item.state = PopupItemState::kHotKey;
    } else {
      any_shown = true;
    }
  }
  if (!any_shown) return Status::kUnsupported;
  return PopupList(package ? package : kEnginePackage, title, help, {items, count}).Run(*selected);
}

}  // namespace foyer
