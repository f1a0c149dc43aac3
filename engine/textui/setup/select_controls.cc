#include "engine/textui/setup/select_controls.h"

#include "engine/boot/legacy_groups.h"
#include "engine/data/control_edits.h"
#include "engine/data/exit_actions.h"
#include "engine/data/order_edits.h"
#include "engine/forms/browser/callbacks.h"
#include "engine/forms/controls.h"
#include "engine/forms/hii_strings.h"
#include "engine/textui/colour_escapes.h"
#include "engine/textui/setup/setup_application.h"
#include "engine/textui/text_layout.h"

namespace foyer {
namespace {

using enum VariableIndex;

bool IsOrderVariable(VariableIndex index) {
  return index == kBootOrder || index == kDriverOrder || index == kLegacyDevOrder;
}

// The number for the control's place: '+' takes that of the place before and '-' that of the place after,
// which then trade places. A disabled place does not move. '-' takes nothing from a disabled place, while '+'
// takes the marker too, and so disables the option (the order edit moves the places after it up).
std::optional<uint16_t> NeighbourInOrder(const SetupControlRecord& control, bool before) {
  const OptionTable& table = control.variable == kDriverOrder ? DriverOptions() : BootOptions();
  std::vector<uint16_t> places = CachedOrder(table);
  size_t start = 0;
  if (control.variable == kLegacyDevOrder) {
    const BootOptionRecord* option = CurrentLegacyGroup();
    if (!option || !LiveCache) return std::nullopt;
    places = LegacyGroup::At(LiveCache->Value(kLegacyDevOrder), option->group_offset).value_or({}).devices;
    start = option->group_offset + sizeof(LegacyGroup::Header);
  }
  const size_t own = (control.var_offset - start) / sizeof(uint16_t);
  const size_t other = before ? own - 1 : own + 1;
  if (own >= places.size() || other >= places.size()) return std::nullopt;
  if (places[own] == table.disabled_marker() || (!before && places[other] == table.disabled_marker()))
    return std::nullopt;
  return places[other];
}

// A write into an order variable is the choice for one place.
Status EditOrderPlaces(const SetupControlRecord& control, const OptionList& order) {
  SnapshotOldValue(&control);
  size_t offset = control.var_offset;
  for (const ControlOption& entry : order.options) {
    TRY(VarCacheWrite(control.variable, offset, AsBytes(uint16_t(entry.value))));
    offset += sizeof(uint16_t);
  }
  TRY(AskDriver(control));
  if (control.flags.reset_required) SetupResetFlag = true;
  return Status::kSuccess;
}

}  // namespace

std::optional<std::u16string> PopupSelectControl::ValueText() const {
  const OptionList list = GetControlOptionList(control());
  const std::optional<size_t> current = CurrentOptionIndex(control(), list);
  return u'[' + (current ? HiiText(list.package, list.options[*current].text) : u"") + u']';
}

Status PopupSelectControl::Draw() { return list_ ? list_->Draw() : PageControl::Draw(); }

Status PopupSelectControl::HandleAction(ActionRecord& action) {
  if (!list_) return PageControl::HandleAction(action);
  if (action.ticks()) return Status::kUnsupported;
  const Status status = OnListAction(action);
  if (const std::optional<CallbackRecord> outcome = std::exchange(outcome_, {})) {
    list_.reset();
    const auto* chosen = std::get_if<ItemChosen>(&*outcome);
    OnListClosed(chosen ? std::optional(chosen->index) : std::nullopt);
  }
  return status;
}

Status PopupSelectControl::OnKey(KeyKind key, const ActionRecord&) {
  const bool is_step = key == KeyKind::kPlus || key == KeyKind::kMinus;
  if (locked() || (!is_step && key != KeyKind::kEnter)) return Status::kUnsupported;
  const OptionList list = GetControlOptionList(control());
  const size_t count = list.options.size();
  if (count == 0) return Status::kUnsupported;
  const size_t current = CurrentOptionIndex(control(), list).value_or(0);

  if (!is_step) {
    OpenList(list, current);
  } else if (IsDeletionList(control())) {
    return Status::kUnsupported;  // Its options are commands: stepping would delete one unseen.
  } else if (!IsOrderVariable(control().variable)) {
    Choose((current + (key == KeyKind::kPlus ? 1 : count - 1)) % count);
  } else if (const std::optional<uint16_t> neighbour = NeighbourInOrder(control(), key == KeyKind::kPlus)) {
    IgnoreStatus(EditNumber(control(), *neighbour));
  }
  return Status::kSuccess;
}

void PopupSelectControl::OpenList(const OptionList& options, size_t current) {
  list_ =
      std::make_unique<ListBoxControl>(StripEscapeSequences(PromptText()), ListBoxControl::Mode::kOptions);
  list_->SetCallback([this](const CallbackRecord& record) { outcome_ = record; });
  FillList(options, current);
}

void PopupSelectControl::FillList(const OptionList& options, size_t current) {
  std::vector<ListBoxItem> items;
  items.reserve(options.options.size());
  for (const ControlOption& option : options.options)
    items.push_back({HiiText(options.package, option.text)});
  list_->SetListBoxItems(std::move(items));
  list_->SetCurrent(current);
}

void PopupSelectControl::OnListClosed(std::optional<size_t> chosen) {
  if (chosen && chosen != CurrentOptionIndex(control(), GetControlOptionList(control()))) Choose(*chosen);
}

void PopupSelectControl::Choose(size_t index) {
  IgnoreStatus(EditOption(control(), index));
  if (IsDeletionList(control())) application_.MarkPageChanged();
}

// Options that the stored array does not name follow those that it does.
OptionList OrderedListControl::StoredOrder() const {
  OptionList list = GetControlOptionList(control());
  const size_t width = GetOptionValueType(control()).width;
  Bytes stored(GetControlStorageWidth(control()));
  IgnoreStatus(ReadControlValue(control(), stored));
  auto unplaced = list.options.begin();
  for (size_t offset = 0; offset < stored.size(); offset += width) {
    uint64_t value = 0;
    std::copy_n(stored.begin() + offset, width, AsWritableBytes(value).begin());
    const auto found = std::ranges::find(unplaced, list.options.end(), value, &ControlOption::value);
    if (found != list.options.end()) std::iter_swap(unplaced++, found);
  }
  return list;
}

std::optional<std::u16string> OrderedListControl::ValueText() const {
  constexpr int kBrackets = 2;
  const OptionList list = StoredOrder();
  std::u16string lines;
  for (const ControlOption& entry : list.options) {
    lines +=
        u'[' + Ellipsize(HiiText(list.package, entry.text), ValueWidth(area_.width) - kBrackets) + u"]\n";
  }
  return lines;
}

Status OrderedListControl::OnKey(KeyKind key, const ActionRecord&) {
  if (locked() || key != KeyKind::kEnter) return Status::kUnsupported;
  entries_ = StoredOrder();
  if (entries_.options.empty()) return Status::kUnsupported;
  OpenList(entries_, highlighted_);
  return Status::kSuccess;
}

Status OrderedListControl::MoveEntry(int step) {
  const size_t from = list_->current();
  const size_t to = from + step;
  if (to >= entries_.options.size()) return Status::kNotFound;
  std::swap(entries_.options[from], entries_.options[to]);
  FillList(entries_, to);
  return Status::kSuccess;
}

Status OrderedListControl::OnListAction(ActionRecord& action) {
  const KeyKind key = action.Meaning();
  Status status = Status::kSuccess;
  if (key == KeyKind::kPlus || key == KeyKind::kMinus) {
    status = MoveEntry(key == KeyKind::kPlus ? -1 : 1);
  } else if (key == KeyKind::kPointerDown && action.pointer()) {
    const int distance = int(action.pointer()->row) - list_->CurrentRow();
    for (int moved = 0; moved < std::abs(distance) && Succeeded(MoveEntry(distance > 0 ? 1 : -1));) ++moved;
  } else {
    status = list_->HandleAction(action);
  }
  highlighted_ = list_->current();
  return status;
}

void OrderedListControl::OnListClosed(std::optional<size_t>) {
  if (IsOrderVariable(control().variable)) {
    IgnoreStatus(EditOrderPlaces(control(), entries_));
    return;
  }
  const size_t width = GetOptionValueType(control()).width;
  Bytes order;
  for (const ControlOption& entry : entries_.options) order.append_range(AsBytes(entry.value).first(width));
  order.resize(GetControlValueWidth(control()) * width);
  IgnoreStatus(EditBytes(control(), order));
}

}  // namespace foyer
