// Clicks on rows that bring up a box or a list whose button or row lies where the pointer is: a press
// answers the box only once the user can have seen it.
#include <cstdlib>
#include <format>

#include "engine/post/post_keys.h"
#include "platform/protocols/system_information.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "tests/frontend/setup_test.h"
#include "tests/sim/images.h"
#include "tests/sim/volume.h"
#include "toolkit/runtime/focus_manager.h"
#include "toolkit/widgets/theme.h"

namespace foyer::sim {
namespace {

// How long a quick hand holds the button down.
constexpr Duration kHold = 30ms;

class Clicks : public SetupTest {
 protected:
  Point CentreOfText(std::u16string_view text) {
    const std::optional<ShownText> shown = FindShownText(text);
    EXPECT_TRUE(shown) << machine.DescribeScreen();
    return shown ? CentreOf(shown->area) : Point{};
  }

  // A press where the pointer is for each of `holds`, held down that long; each comes `gap` after the one
  // before began.
  void PressInTurn(const std::vector<Duration>& holds, Duration gap) {
    for (size_t press = 0; press < holds.size(); ++press) {
      if (press > 0) machine.Wait(gap - holds[press - 1]);
      machine.tablet.Press();
      machine.Wait(holds[press]);
      machine.tablet.Release();
    }
  }

  // The second press comes `gap` after the first.
  void DoubleClickAt(Point at, Duration gap) {
    machine.MoveTo(at);
    PressInTurn({kHold, kHold}, gap);
  }

  static constexpr Duration kGaps[] = {60ms, 100ms, 150ms};

  // Quick hands whose first press brings up what the presses after it would answer.
  struct Series {
    const char* name;
    std::vector<Duration> holds;
    Duration gap;
  };
  const std::vector<Series> series = {
      {"a triple click", {kHold, kHold, kHold}, 120ms},
      {"a slower triple click", {kHold, kHold, kHold}, 150ms},
      {"a quadruple click", {kHold, kHold, kHold, kHold}, 120ms},
      {"a click then a held press", {kHold, 1s}, 120ms},
      {"a double click then a held press", {kHold, kHold, 1s}, 120ms},
  };
};

class DoubleClick : public Clicks {
 protected:
  DoubleClick() {
    machine.EnterSetup();
    machine.Choose(u"Fast Boot", u"Disabled");  // Which the defaults undo.
    machine.Open(u"Settings Profiles");
    machine.Press(Key::kF2);
    machine.Type(u"mine");
    machine.Press(Key::kEnter);
    machine.Press(Key::kEnter);
    Confirm(Key::kEscape);
    // Listed before it, so that its row lies where the Yes of its question comes.
    for (char16_t file = u'1'; file <= u'6'; ++file)
      stick.Put(std::u16string(u"EARLIER") + file + u".CMO", {});
  }

  struct Box {
    std::function<void()> open_page;
    const char16_t* row;
    const char16_t* question;
    const char16_t* button;        // Its answer is Yes.
    std::vector<Key> keys_to_row;  // From where its box leaves the focus.
    std::function<void()> leave_page;
  };
  const std::vector<Box> boxes = {
      {[this] { machine.OpenTab(u"Exit"); }, u"Load Defaults", u"Load Optimized Defaults?", u"Ok", {}, [] {}},
      {[this] { machine.Open(u"Settings Profiles"); },
       u"mine.CMO",
       u"Do you want to load the BIOS settings?",
       u"Yes",
       {Key::kRight},
       [this] { Confirm(Key::kEscape); }},
  };

  // Where the box puts its button, as a single click on its row shows. The box is put away again.
  Point ButtonOf(const Box& box) {
    machine.Click(box.row);
    const Point button = CentreOfText(box.button);
    machine.Press(Key::kEscape);
    return button;
  }

  // Fails the test unless the box is still up, and then puts it away.
  void ExpectUnanswered(const Box& box) {
    machine.Wait(1s);
    EXPECT_SHOWS(box.question);
    EXPECT_HIDES(u"loaded successfully");
    machine.Press(Key::kEscape);
    EXPECT_HIDES(box.question);
  }

  bool DefaultsLoaded() {
    machine.Select(u"Fast Boot");
    return machine.ValueOf(u"Fast Boot") == u"Enabled";
  }

  Volume stick{{.bus = Volume::Bus::kUsb}};
};

TEST_F(DoubleClick, TheSecondPressAnswersNothing) {
  for (const Box& box : boxes) {
    box.open_page();
    const Point row = CentreOfText(box.row), button = ButtonOf(box);
    ASSERT_LE(std::abs(row.y - button.y), theme::kButtonHeight / 2) << "the button is not where the row was";
    for (const Duration gap : kGaps) {
      DoubleClickAt({button.x, row.y}, gap);
      ExpectUnanswered(box);
    }
    box.leave_page();
  }
  EXPECT_FALSE(DefaultsLoaded());
}

// The button goes down before the box comes up, by a key, and is let go over its Yes.
TEST_F(DoubleClick, TheReleaseOfAPressBeforeTheBoxAnswersNothing) {
  for (const Box& box : boxes) {
    box.open_page();
    const Point yes = ButtonOf(box);
    for (const Key key : box.keys_to_row) machine.Press(key);
    machine.MoveTo(yes);
    machine.tablet.Press();
    machine.Press(Key::kEnter);
    EXPECT_SHOWS(box.question);
    machine.tablet.MoveTo(yes + Point{1, 1});
    machine.Wait(kHold);
    machine.tablet.Release();
    ExpectUnanswered(box);
    box.leave_page();
  }
  EXPECT_FALSE(DefaultsLoaded());
}

TEST_F(DoubleClick, NoPressAfterTheFirstOfASeriesAnswersTheBox) {
  for (const Box& box : boxes) {
    box.open_page();
    const Point row = CentreOfText(box.row), button = ButtonOf(box);
    for (const Series& presses : series) {
      SCOPED_TRACE(std::format("{} on {}", presses.name, ToUtf8(box.row)));
      machine.MoveTo({button.x, row.y});
      PressInTurn(presses.holds, presses.gap);
      ExpectUnanswered(box);
    }
    box.leave_page();
  }
  EXPECT_FALSE(DefaultsLoaded());
}

// F10 brings up its box, and the presses meet it as it comes: one that it throws away keeps it settling.
TEST_F(DoubleClick, NoPressOfASeriesThatMeetsF10sBoxAsItComesAnswersIt) {
  constexpr const char16_t* kQuestion = u"Save configuration and reset?";
  machine.Press(Key::kF10);
  const Point ok = CentreOfText(u"Ok");
  machine.Press(Key::kEscape);
  for (const Series& presses : series) {
    SCOPED_TRACE(presses.name);
    machine.MoveTo(ok);
    machine.keyboard.Press(Key::kF10);
    PressInTurn(presses.holds, presses.gap);
    machine.Wait(1s);
    EXPECT_SHOWS(kQuestion);
    EXPECT_FALSE(machine.WasReset());
    machine.Press(Key::kEscape);
    EXPECT_HIDES(kQuestion);
  }
}

// Once the box has been in sight for a moment with nothing thrown away, or the pointer has rested after
// what was, a click or Enter answers it.
TEST_F(DoubleClick, AClickOrEnterOnceTheBoxHasSettledAnswersIt) {
  struct Answer {
    const char* name;
    std::vector<Duration> opening;  // The first of them brings up the box.
    Duration then;                  // After the last is let go.
    bool by_key;
  };
  const Answer answers[] = {
      {"a click 0.25 s after", {kHold}, 250ms, false},
      {"Enter 0.25 s after", {kHold}, 250ms, true},
      {"a click 0.6 s after", {kHold}, 600ms, false},
      {"a click once a double click has rested", {kHold, kHold}, kPointerRest + 100ms, false},
      {"a click once a triple click has rested", {kHold, kHold, kHold}, kPointerRest + 100ms, false},
  };
  const Box& box = boxes[0];
  box.open_page();
  const Point row = CentreOfText(box.row), button = ButtonOf(box);
  for (const Answer& answer : answers) {
    SCOPED_TRACE(answer.name);
    machine.MoveTo({button.x, row.y});
    PressInTurn(answer.opening, 120ms);
    machine.Wait(answer.then);
    ASSERT_TRUE(machine.Shows(box.question)) << machine.DescribeScreen();
    if (answer.by_key) {
      machine.keyboard.Press(Key::kEnter);
    } else {
      machine.tablet.Press();
      machine.Wait(kHold);
      machine.tablet.Release();
    }
    machine.Wait(100ms);
    EXPECT_HIDES(box.question);
  }
  EXPECT_TRUE(DefaultsLoaded());
}

// Someone who has seen the box answers it with a click as with a key.
TEST_F(DoubleClick, AClickOnceTheBoxIsSeenAnswersIt) {
  const auto answer = [&](const Box& box) {
    box.open_page();
    machine.Click(box.row);
    machine.Click(box.button);
    EXPECT_HIDES(box.question);
  };
  answer(boxes[0]);
  EXPECT_TRUE(DefaultsLoaded());
  answer(boxes[1]);
  EXPECT_SHOWS(u"loaded successfully");
  machine.Press(Key::kEnter);
  boxes[1].leave_page();
  EXPECT_FALSE(DefaultsLoaded());  // The profile's Fast Boot is back.
}

// System Language stands low on the first page, which has the room for its list only above it and over the
// field: a language lies where the field was.
class DoubleClickOnAField : public Clicks {
 protected:
  DoubleClickOnAField() {
    machine.EnterSetup();
    english = machine.Variable(u"PlatformLang");
  }

  // The list of languages, open or not.
  bool ListIsOpen() { return machine.Shows(u"Español"); }

  // Fails the test unless the list is still up and no language was chosen, and then puts it away.
  void ExpectNothingPicked() {
    machine.Wait(1s);
    EXPECT_TRUE(ListIsOpen()) << machine.DescribeScreen();
    EXPECT_EQ(machine.Variable(u"PlatformLang"), english);
    machine.Press(Key::kEscape);
    EXPECT_FALSE(ListIsOpen());
  }

  Bytes english;
};

TEST_F(DoubleClickOnAField, TheSecondPressPicksNothingInTheListThatTheFirstOpened) {
  ASSERT_EQ(machine.FocusedText(), u"System Language");
  const Rect bounds = GetFocusManager().Find(FocusKind::kCurrent)->GetBounds();
  const Point field = CentreOf(bounds);
  machine.Click(field);
  ASSERT_TRUE(ListIsOpen());
  const auto in_the_field = [&](const ShownText& shown) {
    return shown.area.left >= bounds.left && shown.area.right <= bounds.right &&
           shown.area.top <= field.y + theme::kGap && shown.area.bottom >= field.y - theme::kGap;
  };
  const std::vector<ShownText> texts = ShownTexts();
  const auto under = std::ranges::find_if(texts, in_the_field);
  ASSERT_NE(under, texts.end()) << machine.DescribeScreen();
  ASSERT_NE(under->text, u"English") << "the list does not lie over the field";
  machine.Press(Key::kEscape);

  for (const Duration gap : kGaps) {
    DoubleClickAt(field, gap);
    ExpectNothingPicked();
  }
  // Someone who has seen the list picks from it with a click.
  machine.Click(field);
  machine.Click(field);
  EXPECT_NE(machine.Variable(u"PlatformLang"), english);
  EXPECT_FALSE(machine.Shows(u"System Language"));
}

// The fields whose list a click opens: a list that lies over its field, and one that opens above it, where
// a press on the field closes it.
class SeriesOnAField : public Clicks {
 protected:
  struct Field {
    const char* name;
    std::function<void()> reach;  // Gives it the focus.
    const char16_t* in_the_list;  // Shown only while the list is open.
    std::function<bool()> chose_nothing;
  };

  void ExpectNothingChosen(const Field& field) {
    machine.Wait(1s);
    EXPECT_SHOWS(field.in_the_list);
    EXPECT_TRUE(field.chose_nothing());
    machine.Press(Key::kEscape);
    EXPECT_HIDES(field.in_the_list);
  }
};

TEST_F(SeriesOnAField, NoPressAfterTheFirstOfASeriesPicksInTheListThatItOpened) {
  machine.EnterSetup();
  const Bytes english = machine.Variable(u"PlatformLang");
  auto* profiles = LocateProtocol<MemoryProfileProtocol>();
  const Field fields[] = {
      {"System Language", [] {}, u"Español", [&] { return machine.Variable(u"PlatformLang") == english; }},
      {"the easy mode's memory profile", [&] { machine.Press(Key::kF7); }, u"Profile#1",
       [&] { return profiles->GetCurrent(profiles) == MemoryProfileProtocol::kNoProfile; }},
  };
  for (const Field& field : fields) {
    field.reach();
    const Point centre = CentreOf(GetFocusManager().Find(FocusKind::kCurrent)->GetBounds());
    ASSERT_TRUE(field.chose_nothing());
    for (const Series& presses : series) {
      SCOPED_TRACE(std::format("{} on {}", presses.name, field.name));
      machine.MoveTo(centre);
      PressInTurn(presses.holds, presses.gap);
      ExpectNothingChosen(field);
    }
  }
}

// The boxes whose Ok leads to the Start page: the question of setup's row "Go to the Start Page", and that of
// the boot order's and the BBS menu's tiles on Esc. A second Enter, or the second press of a double click on
// the Ok, comes as the page is drawn: it was meant for the box and starts no tile.
class ToTheStartPage : public Clicks {
 protected:
  struct Way {
    const char* name;
    const char16_t* tile;  // That brings up the box; none for setup's row.
  };
  const std::vector<Way> ways = {{"setup's row", nullptr}, {"boot order", u"Boot Order"}, {"BBS", u"BBS"}};

  void Ask(const Way& way) {
    const bool in_setup = machine.Shows(u"System Language");
    if (!way.tile) {
      if (!in_setup) machine.Click(u"Setup");
      machine.Open(u"Go to the Start Page");
    } else {
      if (in_setup) Confirm(Key::kEnter);  // From the row.
      machine.Click(way.tile);
      machine.Press(Key::kEscape);
    }
    ASSERT_TRUE(machine.Shows(u"Ok")) << machine.DescribeScreen();
    started = StartedPrograms;
  }

  // The page as it came: setup did not come back, and no tile started anything.
  void ExpectTheStartPageAsItCame() {
    machine.Wait(1s);
    EXPECT_SHOWS(u"Shell");
    EXPECT_HIDES(u"System Language");
    EXPECT_HIDES(u"Ok");
    EXPECT_EQ(StartedPrograms, started);
  }

  // Each way, and each gap between the two presses.
  void ForEachWay(const std::function<void(Duration gap)>& answer) {
    machine.EnterSetup();
    for (const Way& way : ways) {
      for (const Duration gap : kGaps) {
        SCOPED_TRACE(std::format("{} {}", way.name, gap));
        ASSERT_NO_FATAL_FAILURE(Ask(way));
        answer(gap);
        ExpectTheStartPageAsItCame();
      }
    }
    // A click once the page is there counts.
    machine.Click(u"Setup");
    EXPECT_SHOWS(u"System Language");
  }

  std::vector<std::string> started;
};

TEST_F(ToTheStartPage, ASecondEnterAnswersNothingOnIt) {
  ForEachWay([this](Duration gap) {
    machine.keyboard.Press(Key::kEnter);
    machine.Wait(gap);
    machine.keyboard.Press(Key::kEnter);
  });
}

TEST_F(ToTheStartPage, TheSecondPressOfADoubleClickOnOkAnswersNothingOnIt) {
  ForEachWay([this](Duration gap) { DoubleClickAt(CentreOfText(u"Ok"), gap); });
}

}  // namespace
}  // namespace foyer::sim
