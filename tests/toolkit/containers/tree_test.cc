/*
 * Checks how tree rows nest, expand, take keys and clicks, and scroll inside a vertical list ten
 * rows high. Nodes are added to the content view of the list or of another node, so a parent's
 * height and the place of later rows change as it opens and closes. Key walks are recorded as the
 * titles that got the focus, one for each press.
 */
#include "platform/support/wide_format.h"
#include "tests/toolkit/containers/container_test.h"
#include "toolkit/containers/tree_node_container.h"
#include "toolkit/containers/vertical_list_container.h"

namespace foyer {
namespace {

constexpr int kRow = CTreeNodeContainer::kRowHeight;

class TreeTest : public ContainerTest {
 protected:
  CTreeNodeContainer& AddNode(CWidget& parent, std::u16string_view title, bool expandable = false) {
    using enum Property;
    auto& node = screen_.Add<CTreeNodeContainer>(
        {{kWidth, 280}, {kAutoHeight, true}, {kFontSize, 15}, {kFocusable, true}, {kExpandable, expandable}},
        *parent.GetContentView());
    node.SetValueType(ValueType::kText);
    node.SetValue(title);
    return node;
  }

  // Needs the focus to be on a tree node, as nothing on the way is checked for null. Titles are
  // narrowed unit by unit, so they must be ASCII.
  static std::string Focus() {
    const std::u16string& title =
        GetFocusManager().Find(FocusKind::kCurrent)->GetDelegate()->As<CTreeNodeContainer>()->title().text();
    return {title.begin(), title.end()};
  }

  // Notes the focus after every press, so a key that cannot move shows up as a repeated title: "d
  // d " at the last row.
  std::string Walk(Key key, int times) {
    std::string visited;
    while (times-- > 0) {
      screen_.Press(key);
      visited += Focus() + " ";
    }
    return visited;
  }

  CVerticalListContainer& list_ = screen_.Add<CVerticalListContainer>(PropertyList().Sized(300, 10 * kRow));
};

TEST_F(TreeTest, KeysFollowTheVisibleRows) {
  auto& a = AddNode(list_, u"a", true);
  auto& b = AddNode(a, u"b", true);
  AddNode(b, u"c");
  AddNode(a, u"disabled").SetState(WidgetState::kDisabled);
  auto& d = AddNode(list_, u"d");
  FocusFirst();
  // While `a` is closed its children are skipped, so Down goes straight to `d`.
  EXPECT_EQ(Walk(Key::kDown, 2), "d d ");
  EXPECT_EQ(d.view().GetY(), kRow);

  Walk(Key::kUp, 1);
  screen_.Press(Key::kRight);
  Walk(Key::kDown, 1);
  screen_.Press(Key::kRight);
  EXPECT_EQ(screen_.Texts(), (std::vector<std::u16string>{u"a", u"b", u"c", u"d"}));
  // The rows above are `a`, `b` and `c`; the disabled node takes up no height.
  EXPECT_EQ(d.view().GetY(), 3 * kRow);
  EXPECT_EQ(Walk(Key::kDown, 2), "c d ");
  EXPECT_EQ(Walk(Key::kUp, 4), "c b a a ");

  screen_.Press(Key::kLeft);
  EXPECT_EQ(d.view().GetY(), kRow);
}

TEST_F(TreeTest, TheIndicatorTogglesAndTheActionReportsToAnOwnerWhoMayRemoveTheRow) {
  auto& a = AddNode(list_, u"a", true);
  auto& b = AddNode(a, u"b");
  // Column 21 is just outside the indicator and column 20 just inside it, so only the second click
  // opens the row. Neither reports to the owner.
  screen_.Click(Point{21, 10});
  EXPECT_FALSE(a.expanded());
  screen_.Click(Point{20, 10});
  EXPECT_TRUE(screen_.Shows(u"b"));
  EXPECT_TRUE(screen_.events.empty());

  b.SetOwnerCallback([&](OwnerContext*, const OwnerEvent& event) {
    if (event.code == OwnerEventCode::kActivate) b.view().Remove();
  });
  // A click at the far right of the second row activates `b`, whose callback removes it during the
  // report. `b` must not be used from here on.
  screen_.Click(Point{270, kRow + 10});
  EXPECT_FALSE(screen_.Shows(u"b"));
  EXPECT_EQ(a.view().GetHeight(), kRow);

  // The content view has no children left, which relinking must allow.
  a.GetContentView()->Relink();
  EXPECT_TRUE(screen_.Shows(u"a"));
}

TEST_F(TreeTest, PagesThroughAThousandChildrenAndCollapsesBackIntoSight) {
  auto& root = AddNode(list_, u"root", true);
  {
    // The braces end the hold before the rows are focused and measured.
    LayoutHold hold(root.GetContentView());
    for (int child = 1; child <= 1000; ++child) AddNode(root, WideFormat(u"%d", child));
  }
  FocusFirst();
  list_.view().BroadcastEvent(ViewEventCode::kExpandAll);
  screen_.Settle();
  EXPECT_EQ(list_.rows().GetHeight(), 1001 * kRow);

  // The root is row 0, so child n is row n. The second page shows rows 20 to 29 with the focus on
  // its last; Page Up then lands on row 10, the top of the page before.
  EXPECT_EQ(Walk(Key::kPageDown, 2), "19 29 ");
  EXPECT_EQ(list_.rows().GetY(), -20 * kRow);
  EXPECT_EQ(Walk(Key::kPageUp, 1), "10 ");

  list_.view().BroadcastEvent(ViewEventCode::kCollapseAll);
  // The root can be seen only if the list has also scrolled back to its top.
  EXPECT_EQ(screen_.Texts(), std::vector<std::u16string>{u"root"});
}

}  // namespace
}  // namespace foyer
