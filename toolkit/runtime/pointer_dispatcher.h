// Turns the pointer's moves and buttons into events for the views under it.
#pragma once

#include <optional>

#include "toolkit/runtime/slot_list.h"
#include "toolkit/views/view.h"

namespace foyer {

class PointerTracker;

// Positions are on the screen.
class CPointerDispatcher {
 public:
  // The view that hit tests start from. Forgets the press and the hover.
  void SetRoot(CView* root);

  void OnMove(Point at);
  void OnLeftDown(Point at);
  void OnLeftUp(Point at);
  void OnRightDown(Point at);
  void OnRightUp();
  void OnButton3(Point at);

  // Without a leave event.
  void ClearHover() { hovered_ = nullptr; }
  // After views moved under a pointer at rest, as a list that scrolls by key: the hover goes to what is under
  // the pointer now. Nothing changes during a drag.
  void RefreshHover();
  // Releases the pressed view without a click, and ends every drag.
  void Reset();

  void AddTracker(PointerTracker& tracker) { trackers_.Add(tracker); }
  void RemoveTracker(PointerTracker& tracker) { trackers_.Remove(tracker); }

 private:
  WeakRef<CView> HitTest(Point at) const;

  SlotList<PointerTracker> trackers_;
  WeakRef<CView> root_;
  WeakRef<CView> pressed_;
  WeakRef<CView> hovered_;
  std::optional<Point> press_point_;
  std::optional<Point> last_move_;
};

CPointerDispatcher& GetPointerDispatcher();

inline void ResetPointerListeners() { GetPointerDispatcher().Reset(); }
inline void ClearPointerHover() { GetPointerDispatcher().ClearHover(); }

}  // namespace foyer
