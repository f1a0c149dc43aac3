// A row of a tree, with the rows of its children underneath.
#pragma once

#include "platform/protocols/image_resource.h"
#include "toolkit/containers/focus_routing.h"
#include "toolkit/containers/tree_layout.h"
#include "toolkit/text/text_label.h"
#include "toolkit/views/widget.h"

namespace foyer {

// Trees live in a CVerticalListContainer, which they scroll. Enter, or a click on the icon at the row's right
// end, reports kActivate.
class CTreeNodeContainer : public CWidget {
 public:
  static constexpr ClassId kClassId{u"CTreeNodeContainer"};
  static constexpr int kRowHeight = 23;

  explicit CTreeNodeContainer(CView& parent);

  void SetProperties(const PropertyList& properties) override;
  void SetValue(Value value) override;
  // Also counts as collapsed. A nested node is hidden until its parent expands, and one whose state is not
  // normal stays hidden.
  void SetState(WidgetState state) override;
  CView* GetContentView() override { return &node_view_; }

  void Expand() { SetExpanded(true); }
  void Collapse() { SetExpanded(false); }
  bool expanded() const { return expanded_; }
  const CTextLabel& title() const { return title_; }

  void OnDraw(Canvas& canvas) override;
  void OnClick(const PointerEvent& event) override;
  void OnPointerButton3(const PointerEvent&) override {}
  void OnHoverEnter(const PointerEvent& event) override;
  void OnHoverLeave(const PointerEvent& event) override;
  bool OnKey(KeyKind key) override;
  void OnFocusIn() override;
  void OnFocusOut() override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;
  void OnEvent(ViewEventCode code) override;

 private:
  // The nearest node from `start` on, among its siblings, that the focus can move to.
  static CTreeNodeContainer* FindRow(CView* start, Direction direction);

  void SetExpanded(bool expanded);
  void SetRowShown(bool shown);
  bool ShowsChildren() const { return expanded_ && expandable_; }
  Image LoadImage(ImageId id) const;
  void NotifyActivate() { Report(OwnerEventCode::kActivate, Value(0)); }
  CTreeNodeContainer* FindPrevRow();
  CTreeNodeContainer* FindNextRow();
  CTreeNodeContainer* FocusNeighbour(Direction direction);
  void TurnPage(Direction direction);
  void ScrollRowIntoView();
  void ExpandOrCollapseAll(bool expand);

  CView& node_view_;
  CTreeLayout& layout_;
  CTextLabel& title_;

  ImageId collapsed_image_ = 0;
  ImageId expanded_image_ = 0;
  ImageId action_image_ = 0;
  ImageId hovered_action_image_ = 0;
  bool expandable_ = false;
  bool expanded_ = false;
  bool over_action_ = false;
};

}  // namespace foyer
