// The text-mode setup. The driver never starts it: its setup is the graphical one.
//
// Whoever runs it prepares the engine as for the graphical setup, and then, until exit_requested(), draws
// current_page(), flushes the screen, reads an action, and offers that to the page and then to the
// application.
#pragma once

#include <map>

#include "engine/core/front_end.h"
#include "engine/data/page_history.h"
#include "engine/textui/setup/setup_page.h"
#include "platform/setup/special_actions.h"
#include "platform/support/scoped_value.h"

namespace foyer {

struct HotKeyRecord {
  HotKey key;
  std::function<void(SetupApplication&)> handler;
};

// Null while none exists.
inline SetupApplication* CurrentApplication = nullptr;

// While it exists it is the engine's front end, and the message boxes take their keys from its reader.
class SetupApplication : public CallbackObject, private FrontEnd {
 public:
  // Starts on the first page of the menu bar. kNotFound when that has none.
  static Result<std::unique_ptr<SetupApplication>> Create(std::vector<HotKeyRecord> hot_keys);

  ActionReader& reader() { return *reader_; }
  PageHistory& history() { return history_; }
  bool exit_requested() const { return exit_requested_; }
  // Null when the drivers have withdrawn every page of the menu bar.
  SetupPage* current_page() { return PageAt(CurrentPageIndex); }

  // Selects that question, unless it is 0. False, and no change, when there is no such page.
  bool ShowPage(PageIndex index, uefi::QuestionId question = 0);
  void ShowMenuPage(PageIndex index);
  // On a top-level page this asks whether to leave setup.
  void LeavePage();
  void MarkPageChanged();

  // Each asks the user first.
  void Run(FrontEndAction action);

  bool IsHotKey(const EngineKeyData& key) const;
  bool FrameHasActiveControl() { return current_page() && current_page()->HasActiveControl(); }

  // Hot keys, and clicks on the controls' area and on the key help.
  Status HandleAction(ActionRecord& action) override;

 private:
  SetupApplication(std::unique_ptr<ActionReader> reader, std::vector<HotKeyRecord> hot_keys);

  SetupPage* PageAt(PageIndex index);
  Status OnKey(const EngineKeyData& key);
  Status OnPointer(const PointerEventRecord& pointer, KeyKind meaning);
  void OnKeyHelpClick(int line);

  void RebindPageNodes() override { MarkPageChanged(); }
  void ShowAdvancedPage(PageIndex index) override;
  void FollowFormChange() override { LeavePage(); }
  void ConfirmSaveAndExit() override { Run(FrontEndAction::kSaveAndExit); }
  void ConfirmExitWithoutSaving() override { Run(FrontEndAction::kExitWithoutSaving); }
  void ConfirmResetWithoutSaving() override { Run(FrontEndAction::kResetWithoutSaving); }

  const std::unique_ptr<ActionReader> reader_;
  const std::vector<HotKeyRecord> hot_keys_;
  std::map<PageIndex, SetupPage> pages_;  // Made when they are first shown.
  PageHistory history_;
  bool exit_requested_ = false;

  ScopedValue<SetupApplication*> as_current_{CurrentApplication, this};
  ScopedValue<FrontEnd*> as_front_end_{InstalledFrontEnd, this};
  ScopedValue<ActionReader*> as_reader_{ApplicationActionReader, reader_.get()};
};

}  // namespace foyer
