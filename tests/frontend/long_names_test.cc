// Names that come from outside, as long as other programs and file systems allow: rows keep their height and
// end what does not fit with an ellipsis.
#include <format>

#include "platform/support/text.h"
#include "tests/frontend/setup_test.h"
#include "tests/sim/volume.h"
#include "toolkit/text/text_label.h"

namespace foyer::sim {
namespace {

// Words up to `length` characters.
std::u16string LongName(size_t length) {
  constexpr std::u16string_view kWords =
      u"Vendor Recovery Boot Manager on the second NVMe drive of the storage controller in slot three ";
  std::u16string name;
  while (name.size() < length) name += kWords;
  // The loop adds whole phrases, so the name is cut back to the exact length.
  name.resize(length);
  return name;
}

// Only for a text that a CTextLabel draws.
const CTextLabel& LabelOf(const ShownText& shown) { return *shown.view->GetDelegate()->As<CTextLabel>(); }

bool IsOneLine(const ShownText& shown) {
  const CTextLabel& label = LabelOf(shown);
  // Both margins count, so a label of one line stays below this height and one that wrapped
  // reaches it. The width is checked as well, because a line that runs past its edge is no higher.
  const float two_lines = 2 * TextLayout::LineHeight(label.font(), label.format) + 2 * label.margin_y;
  return label.view().GetHeight() < two_lines &&
         MeasureTextWidth(shown.drawn, label.font()) <= label.TextRect().width();
}

// Every text in sight that holds the start of `name`. A field has room for little more.
constexpr size_t kStart = 20;
std::vector<ShownText> ShownStartsOf(std::u16string_view name) {
  std::vector<ShownText> found = ShownTexts();
  // Searches what is drawn and not the label's full text, which would match even if the name's
  // start were out of sight.
  std::erase_if(found, [&](const ShownText& shown) { return !shown.drawn.contains(name.substr(0, kStart)); });
  return found;
}

void ExpectCutOnOneLine(const ShownText& shown) {
  const std::string text = ToUtf8(shown.drawn);
  EXPECT_TRUE(IsOneLine(shown)) << text;
  // The ellipsis depends on the font, so it is asked for with the label's own.
  EXPECT_TRUE(shown.drawn.ends_with(EllipsisFor(LabelOf(shown).font()))) << text;
}

// All that it draws is in sight.
bool IsWhollyShown(std::u16string_view text) {
  const std::optional<ShownText> shown = FindShownText(text);
  // The search also finds a text that merely contains the one asked for, so the whole text is
  // compared.
  if (!shown || shown->text != text) return false;
  const CView& view = *shown->view;
  // The surface has the size of all that is drawn. Moved to the view's place, it equals the area
  // in sight only if nothing is clipped.
  return shown->area == view.GetSurface()->area().Moved(view.GetBounds().origin());
}

class LongBootName : public SetupTest, public testing::WithParamInterface<size_t> {
 protected:
  // The name is declared below, but members are initialised before the constructor's body runs.
  LongBootName() { AddBootOptions({{.description = name}, {.description = u"Short One"}}); }

  const std::u16string name = LongName(GetParam());
};

TEST_P(LongBootName, StaysOneLineInTheBootMenuAndLeavesEnterSetupInSight) {
  machine.PowerOn();
  machine.Press(Key::kF8);
  ASSERT_TRUE(machine.WaitUntil([&] { return machine.Shows(u"Short One"); })) << machine.DescribeScreen();
  const std::vector<ShownText> rows = ShownStartsOf(name);
  ASSERT_EQ(rows.size(), 1u) << machine.DescribeScreen();
  ExpectCutOnOneLine(rows[0]);
  // At least 60 characters stay ahead of the ellipsis.
  EXPECT_TRUE(rows[0].drawn.starts_with(name.substr(0, 3 * kStart)));
  EXPECT_EQ(rows[0].view->GetHeight(), FindShownText(u"Short One")->view->GetHeight());
  EXPECT_TRUE(IsWhollyShown(u"Enter Setup")) << machine.DescribeScreen();
}

// The boot order's place, its list and the row that boots it at once.
TEST_P(LongBootName, StaysOneLineOnTheBootTab) {
  machine.EnterSetup();
  machine.OpenTab(u"Boot");
  machine.Press(Key::kEnter);
  const std::vector<ShownText> places = ShownStartsOf(name);
  // The name shows twice while the list is open: in the boot order's place and as a row of the
  // list.
  ASSERT_EQ(places.size(), 2u) << machine.DescribeScreen() << ToUtf8(machine.FocusedText());
  for (const ShownText& place : places) ExpectCutOnOneLine(place);
  // Rows that grew with the name would push this one out of the list.
  EXPECT_TRUE(IsWhollyShown(u"Disabled")) << "The list's last row is out of sight";
  machine.Press(Key::kEscape);

  machine.Select(u"Short One");
  std::vector<ShownText> rows = ShownStartsOf(name);
  // The boot order's place shows the name too. Only the row that boots it has a label that may
  // wrap, so this leaves that row alone.
  std::erase_if(rows, [](const ShownText& row) { return !LabelOf(row).format.multi_line; });
  ASSERT_EQ(rows.size(), 1u) << machine.DescribeScreen();
  ExpectCutOnOneLine(rows[0]);
  EXPECT_TRUE(IsWhollyShown(u"Short One"));
}

INSTANTIATE_TEST_SUITE_P(, LongBootName, testing::Values(243, 4096));

class LongFileName : public SetupTest {
 protected:
  void OpenUtility() {
    machine.EnterSetup();
    machine.Open(u"Update Firmware");
    machine.Click(u"via Storage");
    machine.Click(u"Next");
    // The bracket opens the capacity in the volume's displayed name.
    machine.Click(u"fs0:\\ [");
  }

  Volume stick{{.bus = Volume::Bus::kUsb}};
};

TEST_F(LongFileName, StaysOneLineInTheFileList) {
  // Full names of 234 and 255 characters. LongName begins alike for both, so the first words are
  // what lets ShownStartsOf tell the rows apart.
  const std::u16string names[] = {u"Alpha " + LongName(224) + u".cap", u"Beta " + LongName(246) + u".CAP"};
  for (const std::u16string& name : names) stick.Put(name, Bytes(100, 1));
  stick.MakeFolder(u"next");
  OpenUtility();

  // The folder's short row is the measure for the height of the long ones.
  const std::optional<ShownText> folder = FindShownText(u"<DIR>");
  ASSERT_TRUE(folder);
  for (const std::u16string& name : names) {
    const std::vector<ShownText> rows = ShownStartsOf(name);
    ASSERT_EQ(rows.size(), 1u) << machine.DescribeScreen();
    ExpectCutOnOneLine(rows[0]);
    // The size of 100 bytes stands ahead of the name, so finding it first shows that the row is
    // drawn from its start.
    EXPECT_TRUE(rows[0].drawn.find(u"100") < rows[0].drawn.find(name.substr(0, kStart)))
        << "Not from its start";
    EXPECT_EQ(rows[0].view->GetHeight(), folder->view->GetHeight());
    EXPECT_FALSE(rows[0].view->GetBounds().Intersects(folder->view->GetBounds()));
  }
}

TEST_F(LongFileName, APathKeepsItsCaptionAndTheFolderThatIsOpen) {
  std::u16string path;
  // Two digits keep each name from being part of another, as "level1" would be of "level10". The
  // path comes to 320 characters behind the volume's name.
  for (int level = 1; level <= 40; ++level) path += u"level" + FromUtf8(std::format("{:02}", level)) + u"\\";
  stick.MakeFolder(path.substr(0, path.size() - 1));
  OpenUtility();
  for (int level = 1; level <= 40; ++level) machine.Click(u"level" + FromUtf8(std::format("{:02}", level)));

  const std::optional<ShownText> line = FindShownText(u"File Path: fs0:\\");
  ASSERT_TRUE(line) << machine.DescribeScreen();
  EXPECT_TRUE(IsOneLine(*line)) << ToUtf8(line->drawn);
  EXPECT_TRUE(line->drawn.starts_with(u"File Path: fs0:\\")) << ToUtf8(line->drawn);
  // This line is cut in its middle, unlike the names above: the caption and volume stay at its
  // start, the innermost folders at its end.
  EXPECT_TRUE(line->drawn.ends_with(u"\\level39\\level40\\")) << ToUtf8(line->drawn);
  EXPECT_TRUE(line->drawn.contains(EllipsisFor(LabelOf(*line).font())));
  EXPECT_LE(line->area.right, 1024);
}

}  // namespace
}  // namespace foyer::sim
