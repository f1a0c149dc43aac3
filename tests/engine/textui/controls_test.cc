// What the POST manager's boxes do not reach of the text-mode controls.
#include "engine/post/text_output.h"
#include "engine/textui/list_box_control.h"
#include "engine/textui/popup_edit_control.h"
#include "engine/textui/subtitle_control.h"
#include "tests/engine/textui/text_console_fixture.h"

namespace foyer {
namespace {

using TextControls = TextConsoleFixture;

Status Send(CallbackObject& control, ActionRecord action) { return control.HandleAction(action); }

void SendText(CallbackObject& control, std::u16string_view text) {
  for (const char16_t character : text) IgnoreStatus(Send(control, {EngineKeyData{.character = character}}));
  FlushTextScreen();
}

TEST_F(TextControls, PopupEditCutsMasksAndReverts) {
  std::optional<PopupEditControl> edit;
  std::u16string reported;
  Call([&] {
    edit.emplace(u"Create New Password", 4, true);
    edit->SetCallback([&](const CallbackRecord& record) {
      const auto* entered = std::get_if<TextEntered>(&record);
      reported = entered ? entered->text : u"cancelled";
    });
    edit->SetPopupEditText(u"too long");
    SendText(*edit, u"\b\bé123\r");
  });
  EXPECT_EQ(reported, u"to12");
  EXPECT_TRUE(Shows(u"│**** "));

  Call([&] {
    SendText(*edit, u"\b\b");
    EXPECT_EQ(Send(*edit, {PointerEventRecord{.column = 1, .row = 1, .kind = PointerEventKind::kClick}}),
              Status::kSuccess);
    EXPECT_EQ(edit->text(), u"to12");
    edit.reset();
  });
  EXPECT_EQ(reported, u"cancelled");
  EXPECT_FALSE(Shows(u"Password"));
}

TEST_F(TextControls, AnOptionListTurnsPages) {
  Call([] {
    ListBoxControl list(u"Options", ListBoxControl::Mode::kOptions);
    list.SetListBoxItems(std::vector<ListBoxItem>(30, {.text = u"option"}));
    for (const size_t expected : {18, 29}) {
      EXPECT_EQ(Send(list, {EngineKeyData{.scan_code = uefi::ScanCode::kPageDown}}), Status::kSuccess);
      EXPECT_EQ(list.current(), expected);
    }
  });
}

TEST_F(TextControls, AHelpTextScrollsAndARefreshComesAtItsInterval) {
  Call([] {
    SubtitleControl help;
    help.SetText(u"one\ntwo\nthree");
    help.SetDimensions(10, 2);
    help.MakeScrollable();
    SendText(help, u"mmmk");
    SendText(help, u"m");

    SetupControlRecord record;
    record.flags = {.active = 1, .refresh_interval = 3};
    SubtitleControl subtitle;
    EXPECT_EQ(subtitle.Initialize(record), Status::kSuccess);
    for (int tick = 1; tick <= 6; ++tick)
      EXPECT_EQ(Succeeded(Send(subtitle, {TimerTicks{1}})), tick % 3 == 0);
  });
  EXPECT_EQ(Row(0), u"two");
  EXPECT_EQ(Row(1), u"three");
}

}  // namespace
}  // namespace foyer
