#include "engine/post/setup_entry.h"

#include "engine/core/engine_state.h"
#include "engine/core/front_end.h"
#include "engine/core/hook_table.h"
#include "engine/forms/hii_strings.h"
#include "engine/forms/languages.h"
#include "engine/post/graphics_screen.h"
#include "engine/post/post_keys.h"
#include "engine/post/post_state.h"
#include "platform/settings.h"
#include "platform/support/hex_text.h"
#include "platform/support/protocol.h"
#include "platform/support/report.h"
#include "strings/common.h"

namespace foyer {
namespace {

constexpr Guid SetupEnterGuid = "71202EEE-5F53-40D9-AB3D-9E0C26D96657"_guid;
constexpr uint32_t kSetupEnteredCode = 0x03050007;

// The banners print it with "%04x".
uint16_t BuildYear() { return ReadAt<uint16_t>(HexStringToBytes(settings::kBuildYear)).value_or(0); }

void FormatInEveryLanguage(StringId id, auto... arguments) {
  for (const LanguageEntry& language : LanguageList()) {
    const std::optional<std::u16string> format = GetHiiString(kEnginePackage, id, language.code);
    if (!format) return;
    HiiSetString(kEnginePackage, id, language.code, WideFormat(*format, arguments...));
  }
}

void FormatVersionBanner() {
  FormatInEveryLanguage(str::kBannerLine2, settings::kDriverMajor, settings::kDriverMinor,
                        settings::kDriverBuild, BuildYear());
}

}  // namespace

void PrepareEnterSetup() {
  static bool prepared = false;
  if (std::exchange(prepared, true)) return;
  SignalProtocolGuid(SetupEnterGuid);
  RunEnterSetupHook();
  ForgetKeysTypedForSetup();  // Setup's password has been asked for, if it has one.
  const bool setup_runs = PostState == PostPhase::kSetup || PostState == PostPhase::kGraphicalUi;
  if (setup_runs && EngineGraphicsOutput) IgnoreStatus(SetGraphicsModeWidth1024(*EngineGraphicsOutput));
  SignalProtocolGuid(SetupEnterGuid);
  IgnoreStatus(ReportStatus(uefi::kProgressCode, kSetupEnteredCode));
}

Status RunSetupUi() {
  InSetupFlag = true;
  FormatVersionBanner();
  const Status status = TheFrontEnd().RunGraphicalSetup();
  InSetupFlag = false;
  return status;
}

void FormatBannerStrings() {
  FormatVersionBanner();
  FormatInEveryLanguage(str::kBannerLine1, BuildYear());
}

}  // namespace foyer
