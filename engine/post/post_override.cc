#include "engine/post/post_override.h"

#include "engine/boot/boot_options.h"
#include "engine/core/engine_state.h"
#include "engine/forms/languages.h"
#include "engine/post/bgrt.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"

namespace foyer {
namespace {

// The engine's state in the forms that a peer can read, as of the last lookup.
struct SharedCopies {
  void Update() {
    boot_option_count = BootOptions().size();
    driver_option_count = DriverOptions().size();
    entries = LanguageList();
    wide_codes.resize(entries.size());
    languages.clear();
    for (size_t i = 0; i < entries.size(); ++i) {
      wide_codes[i] = Widen(entries[i].code);
      languages.push_back(
          {entries[i].code.c_str(), wide_codes[i].c_str(), entries[i].name.c_str(), entries[i].name_id});
    }
    language_count = languages.size();
  }

  size_t boot_option_count = 0;
  size_t driver_option_count = 0;
  size_t language_count = 0;
  std::vector<SharedLanguage> languages;
  std::vector<LanguageEntry> entries;
  std::vector<std::u16string> wide_codes;
};

SharedCopies copies;
SharedFlags flags{};

void ShareEngineState(PostUiOverrideProtocol& ui) {
  constexpr uint32_t kVersion = 1;
  const auto share = [&ui](SharedState what, void* first, void* second = nullptr) {
    ui.ShareState(what, kVersion, first, second);
  };
  copies.Update();
  share(SharedState::kHiiHandle, &EngineHiiHandle);
  share(SharedState::kLanguages, copies.languages.data(), &copies.language_count);
  share(SharedState::kGraphicsOutput, &EngineGraphicsOutput);
  if (!OverrideOwnsPostState()) share(SharedState::kPostState, &PostState);
  share(SharedState::kQuietBootMode, &QuietBootMode);
  share(SharedState::kFlags, &flags);
  share(SharedState::kBootOptionCount, &copies.boot_option_count);
  share(SharedState::kDriverOptionCount, &copies.driver_option_count);
  share(SharedState::kBgrtTable, &PublishedBgrt);
  share(SharedState::kBgrtTableKey, &PublishedBgrtKey);
  ui.Initialize(EngineImageHandle, &System());
}

}  // namespace

PostUiOverrideProtocol* LocatePostUiOverride() {
  static PostUiOverrideProtocol* ui = nullptr;
  if (!ui) ui = LocateProtocol<PostUiOverrideProtocol>();
  if (ui) ShareEngineState(*ui);
  return ui;
}

bool OverrideOwnsPostState() { return flags.owns_post_state == 1; }

}  // namespace foyer
