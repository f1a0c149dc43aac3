// The base of the widgets whose look follows their state, the pointer and the focus.
#pragma once

#include "toolkit/text/text_label.h"
#include "toolkit/views/widget.h"

namespace foyer {

// Each of these handlers ends in UpdateStateColours. A disabled or hidden control ignores the pointer.
class CControl : public CWidget {
 public:
  void SetState(WidgetState state) override;
  void OnHoverEnter(const PointerEvent& event) override;
  void OnHoverLeave(const PointerEvent& event) override;
  void OnFocusIn() override;
  void OnFocusOut() override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 protected:
  explicit CControl(CView& parent) : CWidget(parent) {}

  // For OnKey: Enter activates, and any other key is CWidget's.
  bool ActivateOnEnter(KeyKind key);

  // A text label in the content view, in the default size and colour of a control's text.
  CTextLabel& CreateTextLabel() { return CreateTextLabel(content_view()); }
  CTextLabel& CreateTextLabel(CView& parent);
  // Gives `label` the font and the size of the properties, where they have one.
  void GiveFont(CTextLabel& label) const;
  // Makes `label` as wide or as high as the content view, unless it sizes itself that way.
  void StretchWidth(CTextLabel& label) const;
  void StretchHeight(CTextLabel& label) const;
  // Makes this widget as large as `label` in each direction in which the label sizes itself.
  void FitAround(const CTextLabel& label);

  // Gives `label` the text colour of `look`, and this widget its background and frame. Of the colours that
  // are not set only the normal background is applied.
  void ShowColours(Look look, CTextLabel& label);
};

// These leave the view alone when the colour is not set or is the one it has.
void TakeForeground(CView& view, Colour colour);
void TakeBackground(CView& view, Colour colour);

// Does nothing for a source that names no picture, and says whether it names one.
bool ShowImage(CView& view, const ImageSource& source);
void HideImage(CView& view);

// The three properties of one picture.
struct ImageProperties {
  void Read(const PropertyList& properties, ImageSource& source) const;

  Property id;
  Property package;
  Property file;
};

}  // namespace foyer
