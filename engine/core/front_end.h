// Every call that the engine makes up into the graphical front end.
#pragma once

#include "platform/protocols/setup_interface.h"
#include "platform/setup/database.h"

namespace foyer {

struct SetupControlRecord;

// The front end sets these two. The page that it shows:
inline PageIndex CurrentPageIndex = kRootPage;
// The page that lists the other drivers' form sets, and so becomes their parent.
inline PageIndex DefaultParentPage = kRootPage;

// The defaults do nothing: that is the engine with no front end, as in its own tests.
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // Runs setup until the user leaves it.
  virtual Status RunGraphicalSetup() { return Status::kUnsupported; }

  // A driver's forms changed. These come from the drain, between frames, in this order. An updated form is
  // removed and built again under the same index; the index of a withdrawn one may later be given to another.
  virtual void RemovePageNodes(PageIndex) {}  // The page's record is still whole.
  virtual void BuildPageTreeRange(PageIndex /*first*/, PageIndex /*end*/) {}
  virtual void RebindPageNodes() {}  // Other pages keep their records, but the list of drivers may differ.
  virtual void ShowAdvancedPage(PageIndex) {}  // Only when the shown page was among those removed.

  // Also from the drain: a driver's refresh event may have changed the control's cached value.
  virtual void OnControlRefreshed(const SetupControlRecord&) {}

  // What a driver can ask for in a callback.
  virtual void FollowFormChange() {}  // Leaves the shown form.
  virtual void ConfirmSaveAndExit() {}
  virtual void ConfirmExitWithoutSaving() {}
  virtual void ConfirmResetWithoutSaving() {}

  // What a driver can ask for through SetupInterfaceProtocol. Both return when the user has closed the page.
  virtual void ShowEditBox(HiiHandle, StringId /*title*/, StringId /*prompt*/, char16_t* /*text*/,
                           size_t /*max_length*/) {}
  virtual Status LaunchOcProfile(ProfileCallbackFunction*) { return Status::kUnsupported; }
};

// The front end installs itself here when the driver starts.
inline FrontEnd* InstalledFrontEnd = nullptr;

inline FrontEnd& TheFrontEnd() {
  static FrontEnd none;
  return InstalledFrontEnd ? *InstalledFrontEnd : none;
}

}  // namespace foyer
