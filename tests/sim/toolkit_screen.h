// The toolkit's main loop on the simulated firmware, with fonts and images but without the front end:
//
//   ToolkitScreen screen;
//   auto& button = screen.Add<CTextButton>(PropertyList().At(10, 10).Sized(96, 32));
//   screen.Click(button.view());
//   EXPECT_EQ(screen.TakeEventCodes(), std::vector{OwnerEventCode::kActivate});
//
// The loop runs only inside the calls below. A handler may start a modal loop: the call returns all the same,
// and the next input goes to that loop. Between calls a test may use views and widgets directly.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "tests/sim/display.h"
#include "tests/sim/keyboard.h"
#include "tests/sim/shown_texts.h"
#include "toolkit/views/widget.h"

namespace foyer::sim {

// The driver's strings in the HII database, in English, as the driver's entry registers them: the widgets'
// own words (weekdays, button titles) and the texts of code that runs here without the driver.
void RegisterDriverStrings();

class ToolkitScreen : public OwnerContext, private PointerSource {
 public:
  explicit ToolkitScreen(Size size = {1024, 768});
  ~ToolkitScreen();

  // The page layer.
  CView& root() const;
  // As a second entry into setup does.
  void Reopen();

  // Makes a widget and binds it as a page would, with this screen as its owner.
  template <class Widget>
  Widget& Add(const PropertyList& properties, CView& parent) {
    Widget& widget = Create<Widget>(parent);
    Bind(widget, properties);
    return widget;
  }
  template <class Widget>
  Widget& Add(const PropertyList& properties) {
    return Add<Widget>(properties, root());
  }
  void Bind(CWidget& widget, const PropertyList& properties);

  // What the bound widgets have reported. Pointers in a payload may dangle by now.
  std::vector<OwnerEvent> events;
  std::vector<OwnerEventCode> TakeEventCodes();

  // Runs the few passes that it takes until all is drawn. Animations need Wait.
  void Settle();
  void Wait(std::chrono::milliseconds time);

  // `modifiers` are shift-state bits. Press and Click wait until a box that has just come up has settled, as
  // a person does who sees it before answering it; the keyboard, ButtonDown and ButtonUp do not.
  void Press(Key key, uint32_t modifiers = 0);
  void Type(std::u16string_view text);

  void MoveTo(Point at);
  void ButtonDown(PointerAction button = PointerAction::kLeft);
  void ButtonUp();
  void Click(Point at, PointerAction button = PointerAction::kLeft);
  void Click(const CView& view) { Click(CentreOf(view.GetBounds())); }
  // Fails the test when the text is not in sight.
  void Click(std::u16string_view text);
  // In one move, so that no glide follows.
  void Drag(Point from, Point to);
  // Also for the wheel.
  void Report(PointerSample sample);

  // These settle first. See shown_texts.h.
  bool Shows(std::u16string_view text);
  std::vector<std::u16string> Texts();

  // What the display shows now.
  Colour ColourAt(Point at) const;
  std::vector<Colour> Pixels() const;
  // Settles first.
  void SavePng(const std::string& path);

  Display display;
  Keyboard keyboard;

 private:
  std::optional<PointerSample> ReadPointer() override;

  PointerSample pointer_;
  bool pointer_changed_ = false;
  size_t passes_ = 0;
};

}  // namespace foyer::sim
