#include "frontend/pages/easy_mode.h"

#include "frontend/bridge/page_switching.h"
#include "frontend/bridge/per_entry.h"
#include "frontend/dialogs/boot_menu.h"
#include "frontend/dialogs/confirm_actions.h"
#include "frontend/features/fan_tables.h"
#include "frontend/features/pending_boot_order.h"
#include "frontend/pages/advanced_mode.h"
#include "frontend/pages/easy_panels.h"
#include "images/toolkit.h"
#include "strings/easy_mode.h"
#include "toolkit/widgets/frame_animation.h"

namespace foyer {
namespace {

constexpr Size kShimmerSize{370, 80};
constexpr int kShimmerFrames = 28;

struct EasyMode {
  SharedNode root;
  NodeRef lower_shimmer;
  NodeRef upper_shimmer;
};

EasyMode& Mode() { return PerEntry<EasyMode>(); }
bool IsMainPage() { return Mode().root && MainPage() == Mode().root; }

PageDef Shimmer(int x, int y, NodeRef& node) {
  return PageDef(WidgetTypeId::kFrameAnimation)
      .At(x, y)
      .Sized(kShimmerSize.width, kShimmerSize.height)
      .PassesPointer()
      .Keep(node);
}

void RunShimmer(const NodeRef& node, ImageId first_frame, bool on) {
  CFrameAnimation& shimmer = *node->widget<CFrameAnimation>();
  shimmer.rotate = false;
  shimmer.fixed_image_id = first_frame;
  shimmer.frame_callback = [&shimmer, first_frame](uint64_t step) {
    shimmer.fixed_image_id = first_frame + step % kShimmerFrames;
  };
  shimmer.SetMode(CFrameAnimation::Mode::kMedium);
  shimmer.Run(on);
}

void RunAnimations(bool on) {
  RunShimmer(Mode().lower_shimmer, img::kLowerShimmer, on);
  RunShimmer(Mode().upper_shimmer, img::kUpperShimmer, on);
  VyUpdateFanSpeeds(on);
}

PageDef BuildVyModePage() {
  std::vector<PageDef> body = EasyReadingPanels();
  body.insert(body.end(),
              {EasyMemoryProfilePanel(), EasyFanCurvePanel(), EasyTuningPanel(), EasyBootPanel()});
  return FullPage({.title = str::kEasyModeTitle,
                   .body = body,
                   .header_buttons = {LanguageButton()},
                   .footer_buttons = {FooterButton(str::kDefaultsButton, OnDefaultsKey),
                                      FooterButton(str::kSaveButton, OnSaveKey),
                                      FooterButton(str::kAdvancedModeButton, LeaveVyMode), FaqButton()}})
      .Children({Shimmer(0, kDesignHeight - kShimmerSize.height, Mode().lower_shimmer),
                 Shimmer(kDesignWidth - kShimmerSize.width, 0, Mode().upper_shimmer)});
}

// What the page shows of the live cache.
void ReadChoices(bool without_memory_profile) {
  PendingBootOrder().reset();
  VyBuildBootPriority();
  VyUpdateProfileStatus(without_memory_profile);
  VyReadPerformanceProfile();
  LoadFanMonitorTables();
}

}  // namespace

bool IsVyModeShown() { return IsShownPage(Mode().root); }

void EnterVyMode() {
  if (!Mode().root) Mode().root = BuildVyModePage();
  ReadChoices(false);
  VyReadAllSensors();
  ShowAsMainPage(Mode().root);
  VyRefreshFanThumbnail();
  RunAnimations(true);
}

void LeaveVyMode() {
  VyStoreChoices();
  RunAnimations(false);
  ShowAdvancedMode();
}

void OnVyBootMenuKey() {
  if (IsVyModeShown()) ShowBootMenu();
}

void VyStoreChoices() {
  if (!IsMainPage()) return;
  VyWriteBackBootOrder();
  VyWritePerformanceProfile();
}

void VyShowDefaults() {
  if (!IsMainPage()) return;
  ReadChoices(true);
  VyRefreshFanThumbnail();
}

}  // namespace foyer
