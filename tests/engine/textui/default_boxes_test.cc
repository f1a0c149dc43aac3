// The text-mode boxes, as a peer driver calls them through the POST manager.
#include "engine/core/engine_state.h"
#include "engine/forms/hii_strings.h"
#include "engine/post/text_output.h"
#include "engine/textui/text_drawing.h"
#include "platform/protocols/post_manager.h"
#include "platform/support/event.h"
#include "platform/support/protocol.h"
#include "platform/support/wide_format.h"
#include "strings/text_boxes.h"
#include "tests/engine/textui/text_console_fixture.h"

namespace foyer {
namespace {

using namespace std::chrono_literals;
using enum MessageBoxType;
using uefi::ScanCode;

class DefaultBoxes : public TextConsoleFixture {
 protected:
  static PostManagerProtocol& Post() { return *LocateProtocol<PostManagerProtocol>(); }

  void PrintBackground() {
    Call([] {
      DrawStringAt(40, 15, u"what was here before");
      FlushTextRows(15, 15);
    });
  }

  void OpenMessage(std::u16string message, MessageBoxType type) {
    Call([=, this] { status_ = Post().ShowMessageBox(u"Title", message.c_str(), type, &button_); });
  }

  void OpenExtended(MessageBoxType type, std::vector<StringId> buttons, std::vector<HotKey> keys = {}) {
    button_ = kNoButton;
    Call([=, this] {
      status_ =
          Post().ShowMessageBoxEx(u"Title", u"Message", u"A legend", BoxColour::kError, type, buttons.data(),
                                  buttons.size(), keys.data(), keys.size(), &button_, &key_);
    });
  }

  void OpenList(std::vector<PopupListItem>& items) {
    Call([&] {
      status_ = Post().ShowPopupList(nullptr, str::kWarningTitle, str::kSaveQuestion, items.data(),
                                     items.size(), &selected_);
    });
  }

  Status status_ = Status::kNotStarted;
  uint8_t button_ = kNoButton;
  HotKey key_;
  uint16_t selected_ = 0;
};

TEST_F(DefaultBoxes, MessageBoxGivesTheChosenButton) {
  OpenMessage(u"Really?", kYesNo);
  EXPECT_TRUE(Shows(u"┌─ Title ──┐")) << machine_.console.Dump();
  EXPECT_TRUE(Shows(u"│ Yes No   │"));
  Press(ScanCode::kRight);
  Type(u"\r");
  EXPECT_EQ(button_, kSecondButton);

  OpenMessage(u"Done", kOk);
  Press(ScanCode::kRight);
  Type(u"\r");
  EXPECT_EQ(button_, kFirstButton);

  for (const MessageBoxType type : {kNoButtons, kOk, kCustomButtons}) {
    OpenMessage(u"Escape", type);
    Type(u"x");
    EXPECT_FALSE(Returned());
    Press(ScanCode::kEscape);
    EXPECT_EQ(button_, kSecondButton);
  }
}

// Keys pressed while the machine was busy, before a box was drawn, answer nothing in it; on either console.
TEST_F(DefaultBoxes, KeysThatWaitedBeforeABoxAnswerNothing) {
  std::vector<char16_t> text(4);
  EditField field{.label = str::kYes, .max_length = 3, .text = text.data()};
  std::vector<PopupListItem> items = {{.token = str::kYes}, {.token = str::kNo}};
  const std::function<void()> boxes[] = {
      [&] { OpenMessage(u"Really?", kYesNo); },
      [&] { OpenExtended(kOk, {}); },
      [&] { OpenList(items); },
      [&] {
        Call([&] {
          status_ = Post().ShowEditFields(EngineHiiHandle, str::kWarningTitle, &field, 1, nullptr);
        });
      },
  };
  for (const bool key_codes : {true, false}) {
    if (!key_codes) RemoveKeyCodeProtocol();
    for (const auto& open : boxes) {
      SCOPED_TRACE(testing::Message() << "box " << &open - boxes << (key_codes ? "" : " on ConIn"));
      machine_.keyboard.Press(sim::Key::kEnter);
      machine_.keyboard.Press(sim::Key::kEnter);
      open();
      EXPECT_FALSE(Returned());
      EXPECT_FALSE(machine_.keyboard.has_key());
      Type(u"\r");
      EXPECT_TRUE(Returned());
    }
  }
}

TEST_F(DefaultBoxes, AMessageTallerThanTheScreenKeepsItsFrameAndButtons) {
  std::u16string message;
  for (int line = 0; line < 60; ++line)
    message += WideFormat(u"Line %d of a message that is wider than any box\n", line);
  OpenMessage(message, kOkCancel);
  EXPECT_TRUE(Shows(u" Title "));
  EXPECT_TRUE(Shows(u"Line 0 of"));
  EXPECT_TRUE(Shows(u"Cancel"));
  EXPECT_TRUE(Shows(u"└" + std::u16string(43, u'─') + u"┘"));
  Type(u"\r");
  EXPECT_TRUE(Returned());
}

TEST_F(DefaultBoxes, ABoxWorksInsideANotifyFunction) {
  Call([this] {
    const ScopedTpl callback(uefi::Tpl::kCallback);
    EXPECT_EQ(Post().ShowMessageBox(u"Title", u"Message", kOk, &button_), Status::kSuccess);
  });
  Type(u"\r");
  EXPECT_EQ(button_, kFirstButton);
}

TEST_F(DefaultBoxes, ExtendedBoxHasCustomButtonsAndHotKeys) {
  OpenExtended(kCustomButtons, {str::kYes, str::kNo, str::kCancel});
  EXPECT_TRUE(Shows(u"Cancel"));
  for (int presses = 0; presses < 4; ++presses) Press(ScanCode::kRight);
  Type(u"\r");
  EXPECT_EQ(button_, 2);

  OpenExtended(kOk, {}, {{.scan_code = ScanCode::kF5}});
  Press(ScanCode::kF4);
  EXPECT_FALSE(Returned());
  Press(ScanCode::kF5);
  EXPECT_EQ(key_.scan_code, ScanCode::kF5);
  EXPECT_EQ(button_, kNoButton);

  OpenExtended(kNoButtons, {});
  EXPECT_TRUE(Shows(u"─ A legend ─")) << machine_.console.Dump();
  Type(u"x");
  EXPECT_TRUE(Returned());

  OpenExtended(kCustomButtons, std::vector<StringId>(5, str::kOk));
  EXPECT_EQ(status_, Status::kUnsupported);
  OpenExtended(kCustomButtons, {});
  EXPECT_EQ(status_, Status::kInvalidParameter);
}

TEST_F(DefaultBoxes, WithoutTheKeyCodeProtocolBoxesReadTheStandardConsole) {
  RemoveKeyCodeProtocol();
  OpenMessage(u"Really?", kYesNo);
  Press(ScanCode::kRight);
  Type(u"\r");
  EXPECT_TRUE(Returned());
  EXPECT_EQ(button_, kSecondButton);

  // The extended console input still gives the shift state that a hot key asks for.
  OpenExtended(kOk, {},
               {{.scan_code = ScanCode::kF5, .shift_state = uefi::kShiftStateValid | uefi::kLeftShift}});
  Press(ScanCode::kF5);
  EXPECT_FALSE(Returned());
  machine_.Press(sim::KeyOf(ScanCode::kF5), uefi::kLeftShift);
  EXPECT_TRUE(Returned());
  EXPECT_EQ(key_.scan_code, ScanCode::kF5);

  std::vector<PopupListItem> items = {{.token = str::kYes}, {.token = str::kNo}};
  OpenList(items);
  Press(ScanCode::kDown);
  Type(u"\r");
  EXPECT_TRUE(Returned());
  EXPECT_EQ(selected_, 1);
}

TEST_F(DefaultBoxes, ProgressBoxFillsWithoutUsingUpStringIds) {
  Call([] {
    const StringId first_free = HiiNewStringAllLanguages(EngineHiiHandle, u"before");
    void* box = nullptr;
    EXPECT_EQ(Post().ShowProgressBox(ProgressAction::kUpdate, nullptr, nullptr, nullptr, 0, &box, nullptr),
              Status::kUnsupported);
    EXPECT_EQ(Post().ShowProgressBox(ProgressAction::kCreate, u"Download", u"Contacting a server.", u"Esc", 0,
                                     &box, nullptr),
              Status::kSuccess);
    for (const size_t percent : {10, 50})
      EXPECT_EQ(Post().ShowProgressBox(ProgressAction::kUpdate, nullptr, u"Receiving", nullptr, percent, &box,
                                       nullptr),
                Status::kSuccess);
    EXPECT_EQ(Post().ShowProgressBox(ProgressAction::kClose, nullptr, nullptr, nullptr, 0, &box, nullptr),
              Status::kSuccess);
    EXPECT_EQ(HiiNewStringAllLanguages(EngineHiiHandle, u"after"), first_free + 1);
  });
  Wait(1s);
  EXPECT_TRUE(Returned());
  EXPECT_TRUE(Shows(u"Receiving"));
  EXPECT_FALSE(Shows(u"Contacting"));
  EXPECT_TRUE(Shows(u"─50%─"));
  EXPECT_TRUE(Shows(u"│" + std::u16string(10, u'█') + u" "));
}

TEST_F(DefaultBoxes, InfoBoxGoesWithEitherTimerAndUncoversTheScreen) {
  PrintBackground();
  uefi::Event timer = nullptr;
  Call([&] {
    EXPECT_EQ(Post().ShowInfoBox(u"Title", u"The first and longer notice", 3, &timer), Status::kSuccess);
    EXPECT_EQ(Post().ShowInfoBox(u"Title", u"Second", 60, &timer), Status::kSuccess);
  });
  EXPECT_TRUE(Shows(u"Second"));
  EXPECT_FALSE(Shows(u"notice"));
  Wait(4s);
  EXPECT_FALSE(Shows(u"Title"));
  EXPECT_TRUE(Shows(u"what was here before"));
  Wait(60s);
}

TEST_F(DefaultBoxes, PopupListSpeaksInTheCallersIndices) {
  PrintBackground();
  uint16_t reported = 0;
  const PopupListItem::Callback report = [](void* context, void*, uint16_t* index)
                                             EFIAPI { *static_cast<uint16_t*>(context) = *index; };
  std::vector<PopupListItem> items = {
      {.token = PopupListItem::kHidden, .key = {.character = u'a'}, .callback = report, .context = &reported},
      {.token = PopupListItem::kHidden, .key = {.character = u'b'}, .callback = report, .context = &reported},
      {.token = str::kYes},
      {.token = PopupListItem::kSeparator},
      {.token = str::kYes},
      {.token = str::kNo, .state = PopupItemState::kDisabled},
  };
  selected_ = 4;
  OpenList(items);
  EXPECT_TRUE(Shows(u"Save configuration?"));
  Type(u"b\r");
  EXPECT_EQ(reported, 1);
  EXPECT_EQ(selected_, 4);
  EXPECT_EQ(status_, Status::kSuccess);
  EXPECT_TRUE(Shows(u"what was here before"));

  selected_ = 99;
  OpenList(items);
  Press(ScanCode::kDown);
  Press(ScanCode::kDown);
  Press(ScanCode::kEscape);
  EXPECT_EQ(selected_, 2);
  EXPECT_EQ(status_, Status::kAborted);
}

TEST_F(DefaultBoxes, PopupListFollowsItsCallbacksAndSurvivesHavingNothingToSelect) {
  std::vector<PopupListItem> items = {
      {.token = str::kYes},
      {.token = str::kYes},
      {.token = str::kNo, .key = {.scan_code = ScanCode::kF3}, .state = PopupItemState::kClosingHotKey}};
  for (PopupListItem& item : items) {
    item.context = &item;
    item.callback = [](void* context, void*, uint16_t*) EFIAPI {
      *static_cast<PopupListItem*>(context) = {.token = str::kCancel, .state = PopupItemState::kDisabled};
    };
  }
  OpenList(items);
  Type(u"\r\r\r");
  EXPECT_FALSE(Shows(u"Yes"));
  for (const ScanCode key : {ScanCode::kUp, ScanCode::kDown, ScanCode::kEscape}) Press(key);
  EXPECT_FALSE(Returned());
  Press(ScanCode::kF3);
  EXPECT_EQ(status_, Status::kAborted);
  EXPECT_EQ(selected_, 1);

  items = {{.token = PopupListItem::kHidden}};
  OpenList(items);
  EXPECT_EQ(status_, Status::kUnsupported);
}

TEST_F(DefaultBoxes, ALongPopupListScrolls) {
  std::vector<PopupListItem> items(40, {.token = str::kYes});
  items.back().token = str::kCancel;
  OpenList(items);
  EXPECT_TRUE(Shows(u"▼"));
  EXPECT_FALSE(Shows(u"Cancel"));
  Press(ScanCode::kUp);
  EXPECT_TRUE(Shows(u"Cancel"));
  Type(u"\r");
  EXPECT_EQ(selected_, 39);
}

TEST_F(DefaultBoxes, EditFieldsFilterMaskAndStayInsideTheirBuffers) {
  std::vector<char16_t> number = {u'1', u'2', u'3', u'4'};  // Too long, and not terminated.
  std::vector<char16_t> secret(7);
  EditField fields[] = {
      {.label = str::kYes, .max_length = 3, .filter = EditFilter::kDigits, .text = number.data()},
      {.label = str::kEnterPassword, .max_length = 6, .hidden = 1, .text = secret.data()}};
  const auto open = [&] {
    Call([&] {
      const ScopedTpl callback(uefi::Tpl::kCallback);
      status_ = Post().ShowEditFields(EngineHiiHandle, str::kWarningTitle, fields, 2, nullptr);
      EXPECT_EQ(CurrentTpl(), uefi::Tpl::kCallback);
    });
  };
  open();
  Type(u"\ba!78\rk-m");
  EXPECT_TRUE(Shows(u"Yes  [127]"));
  EXPECT_TRUE(Shows(u"Enter Password  [***   ]"));
  Type(u"\r");
  EXPECT_EQ(status_, Status::kSuccess);
  EXPECT_EQ(TextAt(number.data()), u"127");
  EXPECT_EQ(TextAt(secret.data()), u"k-m");
  EXPECT_FALSE(Shows(u"WARNING"));

  open();
  Type(u"\b");
  Press(ScanCode::kEscape);
  EXPECT_EQ(status_, Status::kAborted);
  EXPECT_EQ(TextAt(number.data()), u"127");
}

}  // namespace
}  // namespace foyer
