// What text buttons and icon buttons share: a title on a holder that carries the state's picture, and an
// icon.
#pragma once

#include "toolkit/widgets/control.h"

namespace foyer {

class CButtonBase : public CControl {
 public:
  const CTextLabel& title() const { return title_; }

  void SetProperties(const PropertyList& properties) override;
  CView* GetContentView() override { return &holder_; }

  // These also hand the hover to the parent.
  void OnHoverEnter(const PointerEvent& event) override;
  void OnHoverLeave(const PointerEvent& event) override;
  void OnFocusHighlightChanged() override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 protected:
  static constexpr int kIconGap = 5;

  explicit CButtonBase(CView& parent);

  bool HasIcon() const;
  bool IconIsBeside() const {
    return placement_ == IconPlacement::kLeft || placement_ == IconPlacement::kRight;
  }
  // Sets the text, and makes the button as wide as that and an icon beside it.
  void FitToTitle(std::u16string_view text);
  void PlaceBesideIcon();

  // Whether it is marked only as the child that its container remembers.
  bool OnlyHighlighted() const { return CurrentLook() == Look::kNormal && focus_highlighted(); }
  // The picture of `look`, else its background colour (faint when OnlyHighlighted), and the title's
  // background.
  void ShowFace(Look look);
  void ShowIcon(Look look);

  CView& icon_;
  CView& holder_;
  CTextLabel& title_;
  IconPlacement placement_ = IconPlacement::kNone;
  bool fit_to_title_ = false;
  int title_width_ = 200;  // The title wraps within this.
};

}  // namespace foyer
