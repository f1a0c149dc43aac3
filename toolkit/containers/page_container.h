// The root widget of a page: it moves the focus, reports refresh ticks, and slides in or fades out.
#pragma once

#include "toolkit/containers/focus_routing.h"
#include "toolkit/runtime/timer.h"
#include "toolkit/views/widget.h"

namespace foyer {

// What a page does with the arrow keys that its children pass up. To "chain" is to move the focus to the next
// child that takes it. A page directly on the desktop wraps round where it would pass an arrow on, or stop,
// except in kRow.
enum class PageNavigationMode : uint8_t {
  kWrap,            // All four chain and wrap. Tab visits every item inside, then is passed on.
  kChain,           // All four chain, and are passed on at the ends.
  kRow,             // Left and Right chain, and are passed on at the ends. Tab chains and wraps.
  kRowLeftByDown,   // Left and Right chain and wrap. Down is passed on.
  kRowLeftByUp,     // The same, but Up is passed on.
  kRowLeftByBoth,   // The same, but Up and Down are passed on.
  kClosedRow,       // Left and Right chain, and stop at the ends.
  kPassEverything,  // Every event is passed on.
};

// Its owner hears kPageNotice at each refresh tick, and every key that the page has no use for.
class CPageContainer : public CWidget {
 public:
  static constexpr ClassId kClassId{u"CPageContainer"};

  explicit CPageContainer(CView& parent);
  ~CPageContainer() override;

  void SetProperties(const PropertyList& properties) override;
  CView* GetContentView() override { return &view(); }

  // Makes the next transition fade the page out and hide it.
  void SetFadeOut(bool on) { fade_out_ = on; }
  // Else it slides in from the right, to where it stood at its first transition.
  void StartTransition();
  // A running transition jumps to its end.
  void FinishTransition();

  bool OnKey(KeyKind key) override;
  void OnEvent(ViewEventCode code) override;
  void OnTimer(uint32_t) override { RefreshNotify(); }
  void OnAnimationStep(uint32_t tag, double progress) override;
  void OnAnimationEnd(uint32_t tag) override;

 private:
  void RefreshNotify() { NotifyOwner(OwnerEventCode::kPageNotice); }
  bool MoveFocus(KeyKind key);
  void TabThroughItems();
  bool FocusAndReveal(CView* target);
  bool FocusLast();
  bool IsTopLevel() const;
  void OnArrow(ViewEventCode code, Direction direction);

  PageNavigationMode mode_ = PageNavigationMode::kChain;
  Timer refresh_timer_;
  CAnimation transition_;
  std::optional<Point> target_;
  bool fade_out_ = false;
};

}  // namespace foyer
