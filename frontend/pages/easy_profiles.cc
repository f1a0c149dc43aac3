// The easy mode's two choices of speed: the memory's profile and the system's.
#include "engine/data/allowed_values.h"
#include "frontend/bridge/page_binding.h"
#include "frontend/bridge/per_entry.h"
#include "frontend/features/board_info.h"
#include "frontend/features/memory_items.h"
#include "frontend/features/performance_profile.h"
#include "frontend/pages/easy_panels.h"
#include "images/easy_mode.h"
#include "platform/protocols/system_information.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "strings/easy_mode.h"
#include "toolkit/widgets/animated_image_button.h"

namespace foyer {
namespace {

using namespace easy_grid;
using enum PerformanceProfile;

// In the order of PerformanceProfile.
constexpr struct ProfileLook {
  Colour colour;
  ImageId emblem;
  ImageId bars;
} kProfileLooks[] = {
    {0xFF6CE55A, img::kPowerSavingEmblem, img::kPowerSavingBars},
    {0xFFFFFFFF, img::kNormalEmblem, img::kNormalBars},
    {theme::kDanger, img::kOptimalEmblem, img::kOptimalBars},
    {0xFF1CECFE, img::kCustomizedEmblem, img::kCustomizedBars},
};
static_assert(std::size(kProfileLooks) == std::size(kPerformanceProfileNames));

struct Profiles {
  std::vector<uefi::StringId> memory_options;  // The last is "Disabled".
  size_t memory_choice = 0;
  NodeRef memory_panel;

  PerformanceProfile choice = kNormal;
  NodeRef tuning_panel;
};

Profiles& State() { return PerEntry<Profiles>(); }

// Null also when its state makes no sense.
MemoryProfileProtocol* MemoryProfiles() {
  constexpr uint8_t kBothProfiles = 3;
  auto* profiles = LocateProtocol<MemoryProfileProtocol>();
  return profiles && profiles->GetState(profiles) <= kBothProfiles ? profiles : nullptr;
}

std::u16string MemoryProfileStatus() {
  const MemoryProfileProtocol* profiles = MemoryProfiles();
  if (!profiles || State().memory_choice + 1 == State().memory_options.size())
    return TextSource(str::kNoMemoryProfile)();
  return TextIn(AsBytes(profiles->profile_name));
}

void OnProfileSelect(const Value& index) {
  State().memory_choice = *index.number();
  if (MemoryProfileProtocol* profiles = MemoryProfiles()) {
    profiles->Select(profiles, State().memory_choice);
    // The board writes the profile's settings from what the modules report.
    ReplaceDisallowedValues();
  }
  RefreshPage(*State().memory_panel);
}

const ProfileLook& ChosenLook() { return kProfileLooks[std::to_underlying(State().choice)]; }
uefi::StringId ChosenName() { return kPerformanceProfileNames[std::to_underlying(State().choice)]; }

// Some processors cannot save power this way.
PerformanceProfile FirstProfile() {
  return GetMemLayoutKind() == MemoryLayout::kUnified || IsCpuSignature800F80() ? kNormal : kPowerSaving;
}

// kCustomized is only ever shown.
void StepPerformanceProfile(bool forward) {
  const PerformanceProfile now = State().choice;
  if (forward ? now >= kOptimal : now <= FirstProfile()) {
    State().choice = forward ? FirstProfile() : kOptimal;
  } else {
    State().choice = static_cast<PerformanceProfile>(std::to_underlying(now) + (forward ? 1 : -1));
  }
  RefreshPage(*State().tuning_panel);
}

void VyNextPerformanceProfile() { StepPerformanceProfile(true); }
void VyPreviousPerformanceProfile() { StepPerformanceProfile(false); }

// The keys that step a choice everywhere else step the profile too, from the button between the arrows.
bool StepOnPlusOrMinus(const OwnerEvent& event) {
  if (event.code != OwnerEventOf(KeyKind::kPlus) && event.code != OwnerEventOf(KeyKind::kMinus)) return false;
  StepPerformanceProfile(event.code == OwnerEventOf(KeyKind::kPlus));
  return true;
}

PageDef ProfilePicture(ImageId ProfileLook::* picture, CAnimatedImageButton::Transition transition) {
  return PageDef(WidgetTypeId::kAnimatedImageButton)
      .Shows(ValueType::kUint16, [picture] { return ChosenLook().*picture; })
      .Arrange([picture, transition](PageNode& node) {
        CAnimatedImageButton& button = *node.widget<CAnimatedImageButton>();
        const ImageId previous = button.image_id();
        button.SetImage(ChosenLook().*picture);
        if (previous == 0 || previous == button.image_id()) return;
        button.SetPreviousImage(previous);
        button.Animate(transition);
      })
      .OnActivate(VyNextPerformanceProfile);
}

// For the pointer. The keyboard steps both ways with + and - on the button between the two.
PageDef StepButton(ImageId arrow, Action step) {
  constexpr int kInset = (theme::kButtonHeight - theme::kIconSize) / 2;
  return Button(u"", std::move(step))
      .Width(theme::kButtonHeight)
      .Focusable(false)
      .With(Property::kClickWithoutFocus, true)
      .Add(Picture(arrow, theme::kIconSize, theme::kIconSize).At(kInset, kInset).PassesPointer());
}

PageDef ProfileButton() {
  return Button([] { return TextSource(ChosenName())(); }, VyNextPerformanceProfile)
      .Arrange([](PageNode& node) {
        for (Look look : {Look::kNormal, Look::kFocused, Look::kHovered, Look::kHoveredFocused})
          node.widget()->style().text_colour[look] = ChosenLook().colour;
        node.widget()->UpdateStateColours();
      });
}

}  // namespace

PageDef EasyMemoryProfilePanel() {
  constexpr Size kSize{kFirstColumnWidth, 80};
  constexpr int kSelectorWidth = 150;
  constexpr int kStatusX = kPadding + kSelectorWidth + kGap;
  return EasyPanel(Rect::At({kLeft, kBottomRow - kGap - kSize.height}, kSize), str::kMemoryProfile)
      .Children({
          Label(MemoryProfileStatus, theme::Line(theme::kCaptionSize, theme::kMutedText))
              .At(kStatusX, kContentY - theme::kTightGap)
              .Sized(kSize.width - kStatusX - kPadding, theme::kControlHeight + theme::kGap),
          PageDef(WidgetTypeId::kComboBox, theme::ComboBox())
              .At(kPadding, kContentY)
              .Width(kSelectorWidth)
              .Options([] {
                std::vector<std::u16string> texts;
                for (uefi::StringId option : State().memory_options) texts.push_back(TextSource(option)());
                return texts;
              })
              .Shows(ValueType::kOption, [] { return State().memory_choice; })
              .OnChange(OnProfileSelect),
      })
      .Keep(State().memory_panel);
}

void VyUpdateProfileStatus(bool disabled) {
  MemoryProfileProtocol* profiles = MemoryProfiles();
  const uint8_t present = profiles ? profiles->GetState(profiles) : 0;
  std::vector<uefi::StringId>& options = State().memory_options;
  options.clear();
  if (present & 1) options.push_back(str::kMemoryProfile1);
  if (present & 2) options.push_back(str::kMemoryProfile2);
  const size_t none = options.size();
  options.push_back(str::kNoMemoryProfile);
  State().memory_choice =
      disabled || !profiles ? none : std::min<size_t>(profiles->GetCurrent(profiles), none);
}

PageDef EasyTuningPanel() {
  using enum CAnimatedImageButton::Transition;
  constexpr Rect kPlace{kRight, kTop, kRight + kRightWidth, kBootPanelTop - kGap};
  constexpr int kWidth = kRightWidth - 2 * kPadding;
  constexpr int kEmblemSize = 56;
  constexpr int kBarsSize = 72;
  constexpr int kBarsX = kRightWidth - kPadding - kBarsSize;
  constexpr int kBarsY = 104;
  constexpr int kNamesX = kPadding + kEmblemSize + theme::kWideGap;
  constexpr int kButtonsY = kPlace.height() - kPadding - theme::kButtonHeight;
  constexpr int kStepRoom = theme::kButtonHeight + theme::kTightGap;

  const PageDef panel = EasyPanel(kPlace, str::kSystemTuning)
                            .HiddenWhen(IsBootPanelEnlarged)
                            .OnKey(StepOnPlusOrMinus)
                            .Keep(State().tuning_panel);
  for (int y = kBarsY; uefi::StringId name : {str::kQuietness, str::kPerformance, str::kEnergySaving}) {
    panel.Add(Label(name, theme::Line(theme::kCaptionSize, theme::kMutedText))
                  .At(kNamesX, y)
                  .Sized(kBarsX - kNamesX, kBarsSize / 3));
    y += kBarsSize / 3;
  }
  return panel.Children({
      Label(str::kSystemTuningHelp, theme::Label(theme::kCaptionSize, theme::kMutedText))
          .At(kPadding, kContentY)
          .Width(kWidth),
      ProfilePicture(&ProfileLook::emblem, kSlide)
          .At(kPadding, kBarsY + (kBarsSize - kEmblemSize) / 2)
          .Sized(kEmblemSize, kEmblemSize),
      ProfilePicture(&ProfileLook::bars, kGrow).At(kBarsX, kBarsY).Sized(kBarsSize, kBarsSize),
      StepButton(img::kPreviousProfile, VyPreviousPerformanceProfile).At(kPadding, kButtonsY),
      ProfileButton().At(kPadding + kStepRoom, kButtonsY).Width(kWidth - 2 * kStepRoom),
      StepButton(img::kNextProfile, VyNextPerformanceProfile)
          .At(kRightWidth - kPadding - theme::kButtonHeight, kButtonsY),
  });
}

void VyReadPerformanceProfile() {
  SyncPerformanceProfile();
  State().choice = GetPerformanceProfile();
}

void VyWritePerformanceProfile() { SetPerformanceProfile(State().choice); }

}  // namespace foyer
