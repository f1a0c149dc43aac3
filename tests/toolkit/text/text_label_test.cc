/*
 * Tests how labels and the help box size their views, and how a label finds a usable font. The
 * sizing tests set the view's size rules first and the text after them, then compare the size in
 * pixels. The font tests look for missing glyphs, then swap entries of the shared font table for
 * cut or damaged files while the label keeps its key.
 */
#include "toolkit/text/text_label.h"

#include <gtest/gtest.h>

#include "platform/firmware_files.h"
#include "platform/support/firmware_file.h"
#include "platform/support/text.h"
#include "tests/sim/paths.h"
#include "tests/sim/toolkit_screen.h"
#include "toolkit/text/text_box.h"
#include "tools/common/tool.h"

namespace foyer {
namespace {

class TextLabelTest : public testing::Test {
 protected:
  sim::ToolkitScreen screen_;
  CTextLabel& label_ = Create<CTextLabel>(screen_.root());
};

TEST_F(TextLabelTest, SizesItsViewAsTheViewAsks) {
  CView& view = label_.view();
  const int width = MeasureTextWidth(u"one two", label_.font());
  view.SetAutoSize(true);
  // The colour sequence takes no room, so the width is that of the plain words.
  label_.SetText(u"one \x1B[1;33;40mtwo");
  EXPECT_EQ(view.GetSize(), (Size{width, 26}));
  view.SetShadowShown(true);
  label_.SetText(u"one two");
  // The shadow adds 8 pixels each way: 26 + 8 = 34.
  EXPECT_EQ(view.GetSize(), (Size{width + 8, 34}));

  view.SetShadowShown(false);
  view.SetAutoSize(false);
  view.SetAutoHeight(true);
  // One pixel too narrow for both words, so the text wraps and the second line adds 22 to the
  // height of 26.
  view.SetWidth(width - 1);
  label_.SetText(u"one two");
  EXPECT_EQ(view.GetSize(), (Size{width - 1, 48}));
  // An empty text keeps the height of one line.
  label_.SetText(u"");
  EXPECT_EQ(view.GetHeight(), 26);
}

TEST_F(TextLabelTest, AFittedTextStaysOneLineWithinItsParent) {
  const std::u16string name(400, u'w');
  CView& parent = CView::Create(screen_.root());
  parent.SetSize({200, 100});
  CTextLabel& label = Create<CTextLabel>(parent);
  label.format.fit = TextFit::kEllipsis;
  label.view().SetAutoSize(true);
  label.SetText(name);
  // The text is far wider than the parent, so automatic sizing stops at the parent's 200 pixels.
  EXPECT_EQ(label.view().GetSize(), (Size{200, 26}));

  label.view().SetAutoSize(false);
  label.view().SetAutoHeight(true);
  // With this fit even a line break doesn't start a second line.
  label.SetText(name + u"\n" + name);
  EXPECT_EQ(label.view().GetHeight(), 26);
  // Lets the label be drawn before its shown text is read.
  screen_.Settle();
  EXPECT_TRUE(label.layout().shown_text().ends_with(EllipsisFor(label.font())));
  EXPECT_LE(MeasureTextWidth(label.layout().shown_text(), label.font()), 200);
}

TEST_F(TextLabelTest, TheHelpBoxGrowsWithItsText) {
  auto& box = Create<CTextBox>(screen_.root());
  box.view().SetPosition({10, 10});
  box.view().SetSize({140, 25});
  box.view().SetVisible(true);
  box.SetText(u"Temperature: 40\nDuty: 50%");
  // Two lines of 16 and 10 pixels around them make 42, up from 25; the width stays as set.
  EXPECT_EQ(box.view().GetSize(), (Size{140, 2 * 16 + 4 + 6}));
  EXPECT_TRUE(screen_.Shows(u"Duty"));
}

TEST_F(TextLabelTest, TheTextFontHasEveryCharacterOfEveryLanguage) {
  for (const auto& file : std::filesystem::directory_iterator(sim::SourcePath("resources/strings"))) {
    // The first missing character ends the test and names its file and code.
    for (const char16_t character : FromUtf8(tools::ReadTextFile(file)))
      ASSERT_TRUE(label_.font().HasGlyph(character)) << file << " U+" << std::hex << int(character);
  }
}

TEST_F(TextLabelTest, ADamagedOrMissingFontFallsBackToAnother) {
  FontTable& fonts = GetFontTable();
  // Read before the table is cleared; it is also the intact source of the copies below.
  const PoolBuffer file = *ReadFvRawSection(FontFileGuid2);
  label_.font_key = FontFileGuid2;
  fonts.Clear();
  // The first 100 bytes are no usable font, so the lookup by this key has to fall back.
  fonts.Add(FontFileGuid2, *PoolBuffer::CopyOf(ByteSpan(file).first(100)));
  EXPECT_TRUE(label_.font().HasGlyph(U'Ж'));

  // The label still asks for the damaged font, but glyphs now come from this one.
  fonts.Add(FontFileGuid1, *ReadFvRawSection(FontFileGuid1));
  EXPECT_TRUE(label_.font().HasGlyph(U'語'));
  fonts.Add(FontFileGuid2, *PoolBuffer::CopyOf(file));
  // Equal widths for a narrow and a wide letter show that the intact fixed-width font has replaced
  // the damaged one under its key.
  EXPECT_EQ(label_.font().Advance(U'i'), label_.font().Advance(U'W'));

  Bitmap bitmap({200, 30});
  Canvas canvas(bitmap);
  // Damages one byte at a time, every thirteenth, each in a new copy. Nothing is compared: loading
  // and drawing only have to come to an end.
  for (size_t at = 0; at < file.size(); at += 13) {
    PoolBuffer damaged = *PoolBuffer::CopyOf(file);
    damaged[at] ^= 0xD5;
    fonts.Clear();
    fonts.Add(FontFileGuid2, std::move(damaged));
    canvas.DrawText(u"Save & Exit 0123", {0, 20}, label_.font(), {});
  }
}

}  // namespace
}  // namespace foyer
