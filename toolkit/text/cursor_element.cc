#include "toolkit/text/cursor_element.h"

#include "images/toolkit.h"
#include "platform/firmware_files.h"

namespace foyer {
namespace {

class CursorElement final : public CElement {
 public:
  explicit CursorElement(CView& parent) : CElement(parent) {
    parent.NotifyEventSink(view());
    view().SetSize({32, 32});
    view().SetImageById(ImagePackageGuid, img::kArrowCursor);
    view().SetImageShown(true);
  }
};

}  // namespace

CElement& InitCursorElement(CView& parent) { return Create<CursorElement>(parent); }

}  // namespace foyer
