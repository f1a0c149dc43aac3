#include "engine/textui/setup/setup_application.h"

#include "engine/core/hook_table.h"
#include "engine/data/exit_actions.h"
#include "engine/data/user_defaults.h"
#include "engine/textui/default_boxes.h"
#include "engine/textui/setup/screen_layout.h"

namespace foyer {
namespace {

// The lines of the key help that can be clicked.
enum KeyHelpLine { kGeneralHelpLine = 4, kPreviousValuesLine, kDefaultsLine, kSaveAndExitLine, kLeaveLine };

}  // namespace

SetupApplication::SetupApplication(std::unique_ptr<ActionReader> reader, std::vector<HotKeyRecord> hot_keys)
    : reader_(std::move(reader)), hot_keys_(std::move(hot_keys)) {}

Result<std::unique_ptr<SetupApplication>> SetupApplication::Create(std::vector<HotKeyRecord> hot_keys) {
  const std::vector<PageIndex> menu = MenuPages();
  if (menu.empty()) return Status::kNotFound;
  std::unique_ptr<ActionReader> reader = TRY(ActionReader::Create());
  std::unique_ptr<SetupApplication> application(new SetupApplication(std::move(reader), std::move(hot_keys)));
  application->ShowPage(menu.front());
  return application;
}

SetupPage* SetupApplication::PageAt(PageIndex index) {
  const SetupPageRecord* record = GetPageRecord(index);
  return record && record->hii_handle ? &pages_.try_emplace(index, *this, index).first->second : nullptr;
}

bool SetupApplication::ShowPage(PageIndex index, uefi::QuestionId question) {
  SetupPage* page = PageAt(index);
  if (!page) return false;
  CurrentPageIndex = index;
  page->MarkChanged();  // Its templates may stand for other things by now.
  page->SelectOnArrival(question);
  return true;
}

void SetupApplication::ShowMenuPage(PageIndex index) {
  ShowPage(index);
  history_ = {};
}

void SetupApplication::ShowAdvancedPage(PageIndex index) {
  const std::vector<PageIndex> menu = MenuPages();
  if (!ShowPage(index) && !menu.empty()) ShowMenuPage(menu.front());
}

void SetupApplication::LeavePage() {
  const PageIndex from = CurrentPageIndex;
  if (current_page() && GetPageRecord(from)->parent != kRootPage) {
    current_page()->LeaveSubPage();
  } else {
    Run(FrontEndAction::kExitWithoutSaving);
  }
  history_.PushPageHistory(from, CurrentPageIndex);
}

void SetupApplication::MarkPageChanged() {
  if (current_page()) current_page()->MarkChanged();
}

void SetupApplication::Run(FrontEndAction action) {
  const SetupPageRecord* page = GetPageRecord(CurrentPageIndex);
  switch (action) {
    case FrontEndAction::kSaveAndExit:
      exit_requested_ = SaveChanges(&kSaveAndExitBox, page);
      SetupSavedFlag |= exit_requested_;
      break;
    case FrontEndAction::kSave:
      SetupSavedFlag |= SaveChanges(&kSaveValuesBox, page);
      break;
    case FrontEndAction::kSaveAndReset:
      exit_requested_ = SaveAndReset(page);
      break;
    case FrontEndAction::kExitWithoutSaving:
      exit_requested_ = ExitWithoutSaving();
      break;
    case FrontEndAction::kResetWithoutSaving:
      exit_requested_ = Confirmed(&kResetWithoutSavingBox);
      SetupResetFlag |= exit_requested_;
      break;
    case FrontEndAction::kLoadPreviousValues:
      LoadPreviousValues(Confirm::kYes);
      break;
    case FrontEndAction::kLoadDefaults:
      RunLoadDefaultsRequestHook(StandardDefaults ? &*StandardDefaults : nullptr, &kLoadOptimizedDefaultsBox);
      break;
    case FrontEndAction::kSaveUserDefaults:
      if (Confirmed(&kSaveUserDefaultsBox)) IgnoreStatus(SaveVarSnapshot());
      break;
    case FrontEndAction::kRestoreUserDefaults:
      if (Confirmed(&kRestoreUserDefaultsBox)) RestoreVarSnapshot();
      break;
    default:
      break;
  }
  MarkPageChanged();
}

bool SetupApplication::IsHotKey(const EngineKeyData& key) const {
  return std::ranges::any_of(hot_keys_,
                             [&](const HotKeyRecord& record) { return KeyMatches(key, record.key); });
}

Status SetupApplication::OnKey(const EngineKeyData& key) {
  for (const HotKeyRecord& record : hot_keys_) {
    if (!KeyMatches(key, record.key)) continue;
    record.handler(*this);
    return Status::kSuccess;
  }
  return IsSilentKey(key) ? Status::kSuccess : Status::kUnsupported;
}

void SetupApplication::OnKeyHelpClick(int line) {
  if (CurrentPageIndex == kRootPage && line < kSaveAndExitLine) return;
  switch (line) {
    case kGeneralHelpLine:
      ShowMessageBoxRecord(kGeneralHelpBox, MessageBoxType::kOk);
      return;
    case kPreviousValuesLine:
      return Run(FrontEndAction::kLoadPreviousValues);
    case kDefaultsLine:
      return Run(FrontEndAction::kLoadDefaults);
    case kSaveAndExitLine:
      return Run(FrontEndAction::kSaveAndExit);
    case kLeaveLine:
      return LeavePage();
    default:
      return;  // Not a line with an action.
  }
}

Status SetupApplication::OnPointer(const PointerEventRecord& pointer, KeyKind meaning) {
  const ScreenLayout& layout = CurrentLayout();
  if (ScreenColumns() != layout.columns || ScreenRows() != layout.rows) return Status::kUnsupported;
  if (IsPageModal(CurrentPageIndex) || FrameHasActiveControl()) return Status::kUnsupported;
  if (layout.controls_click_area.Contains(pointer.column, pointer.row)) {
    if (pointer.kind == PointerEventKind::kRightClick) Run(FrontEndAction::kExitWithoutSaving);
    return Status::kSuccess;
  }
  if (!layout.key_help_click_area.Contains(pointer.column, pointer.row)) return Status::kUnsupported;
  if (meaning == KeyKind::kEnter || meaning == KeyKind::kPointerClick) {
    OnKeyHelpClick(pointer.row - layout.key_help_click_area.row);
  }
  return Status::kSuccess;
}

Status SetupApplication::HandleAction(ActionRecord& action) {
  const ActionRecord own = action;  // The boxes that open read into the reader's record.
  if (!own.key() && !own.pointer()) return Status::kUnsupported;
  TRY(own.key() ? OnKey(*own.key()) : OnPointer(*own.pointer(), own.Meaning()));
  action.Clear();
  return Status::kSuccess;
}

}  // namespace foyer
