/*
 * Draws one tree row and holds its child rows in node_view_, below the title, so that a tree is
 * nodes nested in nodes. SetExpanded shows or hides the direct child nodes; CTreeLayout measures
 * what is visible, and OnHeightChanged carries that height to the node's views. Up and Down move
 * the focus through FindPrevRow and FindNextRow, which follow the rows in the order they appear.
 * Gaining the focus scrolls the enclosing list, and TurnPage relies on that to measure how far it
 * has come.
 */
#include "toolkit/containers/tree_node_container.h"

#include "toolkit/containers/vertical_list_container.h"
#include "toolkit/images/image_cache.h"
#include "toolkit/runtime/listener_node.h"

namespace foyer {
namespace {

constexpr int kTitleSize = 20;
constexpr int kActionInset = 5;
constexpr int kFocusBarWidth = 3;

// Both are measured from the row's right end.
constexpr Rect kActionClickArea{-22, 1, 1, 24};
// On a row 200 wide this spans x 186 to 196, well within the area that takes the click.
constexpr Rect kActionHoverArea{-14, 7, -4, 22};

// The search starts above `view`, so a node that looks for an enclosing node does not find itself.
template <class Container>
Container* Enclosing(const CView& view) {
  for (CView* above = view.GetDelegateAncestor(); above; above = above->GetDelegateAncestor()) {
    if (auto* container = above->GetDelegate()->As<Container>()) return container;
  }
  return nullptr;
}

CTreeNodeContainer* NodeOf(const CView& view) {
  return view.GetDelegate() ? view.GetDelegate()->As<CTreeNodeContainer>() : nullptr;
}

}  // namespace

// The title is the first child of node_view_, so the layout puts it on top. Child nodes join the
// same view through GetContentView and are stacked below it.
CTreeNodeContainer::CTreeNodeContainer(CView& parent)
    : CWidget(parent),
      node_view_(CView::Create(content_view())),
      layout_(node_view_.SetEventSink<CTreeLayout>()),
      title_(Create<CTextLabel>(node_view_)) {
  SetClassId(&kClassId);
  title_.font_size = ScaleY(kTitleSize);
  title_.view().SetForegroundColour(kWhite);
  title_.view().SetAutoWidth(true);
  // Passes a changed layout on to the node's own height. With a fixed height the extent of the
  // children does not matter, so nothing is done.
  node_view_.AddListener(view(), kLayoutChanged, [this] {
    if (node_view_.GetAutoHeight()) OnHeightChanged();
  });
}

void CTreeNodeContainer::SetProperties(const PropertyList& properties) {
  CWidget::SetProperties(properties);
  properties.Read(Property::kExpandable, expandable_);
  properties.Read(Property::kCollapsedImage, collapsed_image_);
  properties.Read(Property::kExpandedImage, expanded_image_);
  properties.Read(Property::kActionImage, action_image_);
  properties.Read(Property::kHoveredActionImage, hovered_action_image_);

  CView& title_view = title_.view();
  if (const auto alignment = properties.Get<Alignment>(Property::kTextAlignX))
    title_view.SetHAlign(*alignment);
  if (const auto alignment = properties.Get<Alignment>(Property::kTextAlignY))
    title_view.SetVAlign(*alignment);
  if (const auto on = properties.Get<bool>(Property::kAutoSize)) title_view.SetAutoSize(*on);
  if (const auto x = properties.Get(Property::kTextX)) title_view.SetX(*x);
  title_.font_key = style().font;
  if (style().font_size != 0) {
    title_.font_size = style().font_size;
    title_view.SetHeight(kRowHeight);
  }

  layout_.spacing = GridSpacing::From(properties);
  // The order counts: Arrange computes the extent, and OnHeightChanged reads both the auto height
  // flag and that extent.
  node_view_.SetAutoHeight(view().GetAutoHeight());
  node_view_.Arrange();
  OnHeightChanged();
}

void CTreeNodeContainer::SetValue(Value value) {
  CWidget::SetValue(std::move(value));
  if (const auto text = ValueToText(value_, value_type())) title_.SetText(*text);
}

void CTreeNodeContainer::SetState(WidgetState state) {
  CWidget::SetState(state);
  // Only an enabled node without a node above it shows itself here; a nested one waits for
  // SetExpanded on its parent.
  SetRowShown(enabled() && !Enclosing<CTreeNodeContainer>(view()));
  expanded_ = false;
}

// The three flags change together, so that a hidden row neither takes the pointer nor keeps a gap
// in the layout.
void CTreeNodeContainer::SetRowShown(bool shown) {
  view().SetAcceptsPointer(shown);
  view().SetExcludedFromLayout(!shown);
  view().SetVisible(shown);
}

void CTreeNodeContainer::SetExpanded(bool expanded) {
  LayoutHold hold(&node_view_);
  for (const CView& child : node_view_.children()) {
    // The title is a child too but no node, so it stays visible. Deeper nodes keep their own
    // expanded_, so a subtree reopens the way it was left.
    if (CTreeNodeContainer* node = NodeOf(child); node && node->enabled()) node->SetRowShown(expanded);
  }
  expanded_ = expanded;
  view().SetNeedsRepaint();
}

void CTreeNodeContainer::OnWidthChanged() {
  if (!view().GetParent()) return;
  // Each level is one indent narrower than the view it sits in: in a parent 280 wide the content
  // is 260.
  content_view().SetWidth(view().GetParent()->GetWidth() - CTreeLayout::kIndent);
  node_view_.SetWidth(content_view().GetWidth());
}

void CTreeNodeContainer::OnHeightChanged() {
  // Either what the visible children need, or the view's fixed height less the padding above and
  // below.
  const int height = node_view_.GetAutoHeight() ? layout_.extent() : view().GetHeight() - 2 * padding().y;
  if (content_view().GetHeight() == height) return;
  content_view().SetHeight(height);
  node_view_.SetHeight(height);
}

Image CTreeNodeContainer::LoadImage(ImageId id) const {
  // An id of 0 means that no image was set and gives null, which the drawing code skips. The
  // package is the one of the look's normal image.
  return id ? GetImageById(style().image[Look::kNormal].package, id) : nullptr;
}

void CTreeNodeContainer::OnDraw(Canvas& canvas) {
  CWidget::OnDraw(canvas);
  const int width = content_view().GetWidth();
  // The band of the look, and for the focus a bar at the row's start that hover never has.
  const Look look = CurrentLook();
  if (const Colour band = style().background[look]; band != kTransparent && look != Look::kNormal)
    canvas.DrawRect(Rect::Of({width, kRowHeight}), {.colour = band});
  if (const Colour bar = style().border[look]; bar != kTransparent && focused())
    canvas.DrawRect(Rect::Of({kFocusBarWidth, kRowHeight}), {.colour = bar});

  const auto draw_at = [&](const Bitmap& icon, int x) {
    // Centres the icon on the row and not on the whole node: one 16 high is drawn at y 11 - 8 = 3.
    canvas.DrawBitmap(icon, {x, kRowHeight / 2 - icon.height() / 2});
  };
  // The action icon shows only under the pointer, and only when both of its images are set.
  if (hovered() && action_image_ && hovered_action_image_) {
    if (const Image icon = LoadImage(over_action_ ? hovered_action_image_ : action_image_))
      draw_at(*icon, width - icon->width() - kActionInset);
  }
  if (!expandable_) return;
  if (const Image indicator = LoadImage(expanded_ ? expanded_image_ : collapsed_image_))
    draw_at(*indicator, 0);
}

void CTreeNodeContainer::OnClick(const PointerEvent& event) {
  // The indent on the left belongs to the indicator. A click there never activates the row, even
  // if the node cannot expand.
  if (event.x <= CTreeLayout::kIndent) {
    if (expandable_) SetExpanded(!expanded_);
  } else if (kActionClickArea.Contains(Point{event.x - content_view().GetWidth(), event.y})) {
    NotifyActivate();
  }
}

void CTreeNodeContainer::OnHoverEnter(const PointerEvent& event) {
  if (!enabled()) return;
  const bool over = kActionHoverArea.Contains(Point{event.x - content_view().GetWidth(), event.y});
  // The exchange comes first so that over_action_ is updated in any case. The rest is skipped only
  // if the pointer was already on the row and has not crossed the icon's edge.
  if (std::exchange(over_action_, over) == over && hovered()) return;
  CWidget::OnHoverEnter(event);
  view().SetNeedsRepaint();
}

void CTreeNodeContainer::OnHoverLeave(const PointerEvent& event) {
  if (!enabled()) return;
  over_action_ = false;
  CWidget::OnHoverLeave(event);
  view().SetNeedsRepaint();
}

void CTreeNodeContainer::OnFocusIn() {
  CWidget::OnFocusIn();
  // TurnPage and ExpandOrCollapseAll depend on this scrolling.
  ScrollRowIntoView();
  view().SetNeedsRepaint();
}

void CTreeNodeContainer::OnFocusOut() {
  CWidget::OnFocusOut();
  view().SetNeedsRepaint();
}

// Only the node's own row: with its children it may be taller than the list.
void CTreeNodeContainer::ScrollRowIntoView() {
  auto* list = Enclosing<CVerticalListContainer>(view());
  if (!list) return;
  const int top = list->viewport().RelativeY(view());
  const int overhang = top + kRowHeight - list->viewport().GetHeight();
  // In a viewport 200 high, a row at 190 overhangs by 13, so rows at y -50 go to -63. A row at -10
  // takes them to -40.
  if (overhang > 0 || top < 0) list->ScrollTo(list->rows().GetY() - (overhang > 0 ? overhang : top));
}

CTreeNodeContainer* CTreeNodeContainer::FindRow(CView* start, Direction direction) {
  for (CView* row = start; row;
       row = direction == Direction::kForward ? row->GetNextSibling() : row->GetPrevSibling()) {
    // Passes over views that are no nodes, such as the title, and nodes that are disabled or have
    // no height.
    if (CTreeNodeContainer* node = NodeOf(*row); node && node->enabled() && row->GetHeight() != 0)
      return node;
  }
  return nullptr;
}

// The row above is the previous sibling's last shown descendant, found by going down through last
// children while nodes are open. Without a previous sibling it is the parent node, or null at the
// top of the tree.
CTreeNodeContainer* CTreeNodeContainer::FindPrevRow() {
  CTreeNodeContainer* row = FindRow(view().GetPrevSibling(), Direction::kBackward);
  if (!row) return Enclosing<CTreeNodeContainer>(view());
  while (row->ShowsChildren()) {
    CTreeNodeContainer* last_child = FindRow(row->node_view_.GetLastChild(), Direction::kBackward);
    if (!last_child) break;
    row = last_child;
  }
  return row;
}

CTreeNodeContainer* CTreeNodeContainer::FindNextRow() {
  CTreeNodeContainer* row =
      ShowsChildren() ? FindRow(node_view_.GetFirstChild(), Direction::kForward) : nullptr;
  // Tries the next sibling of this node, then of its parent, and so on upwards. After the last
  // child of A this finds the sibling that follows A.
  for (CTreeNodeContainer* level = this; level && !row; level = Enclosing<CTreeNodeContainer>(level->view()))
    row = FindRow(level->view().GetNextSibling(), Direction::kForward);
  return row;
}

// Gives the row that now has the focus; null at the tree's end.
CTreeNodeContainer* CTreeNodeContainer::FocusNeighbour(Direction direction) {
  // Held weakly, so that a row destroyed while the focus moves is returned as null.
  const WeakRef<CTreeNodeContainer> row = direction == Direction::kForward ? FindNextRow() : FindPrevRow();
  if (row) SetKeyFocus(row->view());
  return row.get();
}

// Walks the focus on, which scrolls the list, until a page has gone by.
void CTreeNodeContainer::TurnPage(Direction direction) {
  auto* list = Enclosing<CVerticalListContainer>(view());
  if (!list) return;
  const CView& rows = list->rows();
  const int start = rows.GetY();
  const int shown = list->viewport().GetHeight();
  const bool down = direction == Direction::kForward;
  // The page is cut to what is left to scroll. With rows 500 high at y -300 and 150 shown, down
  // gives min(500 - 300 - 150, 150) = 50. At the end it is 0 or less, so the loop does not run and
  // the focus stays.
  const int page = std::min(down ? rows.GetHeight() + start - shown : -start, shown);
  for (WeakRef<CTreeNodeContainer> row = this;
       row && (down ? start - rows.GetY() : rows.GetY() - start) < page;) {
    // Becomes null when there is no further row, which ends the walk even if the page is not full.
    row = row->FocusNeighbour(direction);
    FlushDirtyQueue();
  }
}

bool CTreeNodeContainer::OnKey(KeyKind key) {
  switch (key) {
    case KeyKind::kLeft:
    case KeyKind::kRight:
      if (!expandable_) return CWidget::OnKey(key);
      SetExpanded(key == KeyKind::kRight);
      return true;
    case KeyKind::kUp:
    case KeyKind::kDown:
      // Handled even at either end of the tree, where the focus simply stays.
      FocusNeighbour(*DirectionOf(key));
      return true;
    case KeyKind::kPageUp:
    case KeyKind::kPageDown:
      TurnPage(key == KeyKind::kPageDown ? Direction::kForward : Direction::kBackward);
      return true;
    case KeyKind::kTab:
      return CWidget::OnKey(key);
    case KeyKind::kEnter:
      NotifyActivate();
      return true;
    default:
      return false;
  }
}

// The tree's first row scrolls the list back to its top.
void CTreeNodeContainer::ExpandOrCollapseAll(bool expand) {
  if (const auto* list = Enclosing<CVerticalListContainer>(view())) {
    const CView* first = list->rows().GetFirstChild();
    while (first && !first->GetVisible()) first = first->GetNextSibling();
    // Runs the focus handler for its scrolling; this line does not itself move the key focus.
    if (first == &view()) view().OnFocusIn();
  }
  // Opens or closes this level only; nodes further down change when the event reaches them.
  SetExpanded(expand);
}

void CTreeNodeContainer::OnEvent(ViewEventCode code) {
  switch (code) {
    case ViewEventCode::kArrangementChanged:
      return RelinkParent(view());
    case ViewEventCode::kUp:
    case ViewEventCode::kDown:
      FocusNeighbour(*DirectionOf(code));
      return;
    case ViewEventCode::kRevealFocus:
    case ViewEventCode::kTab:
      // The enclosing list handles kRevealFocus, as it knows the viewport.
      return view().PostEventUp(code);
    case ViewEventCode::kCollapseAll:
    case ViewEventCode::kExpandAll:
      return ExpandOrCollapseAll(code == ViewEventCode::kExpandAll);
    case ViewEventCode::kFocusGained:
      return AdoptFocus(view());
    default:
      return;
  }
}

}  // namespace foyer
