#include "engine/forms/browser/scratch_string.h"

#include <algorithm>
#include <map>

namespace foyer {
namespace {

std::multimap<HiiHandle, StringId>& IdleStrings() {
  static std::multimap<HiiHandle, StringId> idle;
  return idle;
}

StringId TakeIdleString(HiiHandle package) {
  while (const auto node = IdleStrings().extract(package)) {
    // A driver that replaced its strings may have dropped the id, or have a text of its own under it.
    if (GetHiiString(package, node.mapped()) == u"") return node.mapped();
  }
  return kNewString;
}

}  // namespace

ScratchString::ScratchString(HiiHandle package, std::u16string_view text)
    : package_(package), id_(HiiSetStringAllLanguages(package, TakeIdleString(package), text)) {}

ScratchString::~ScratchString() {
  if (id_ == kNoString) return;
  HiiSetStringAllLanguages(package_, id_, u"");
  IdleStrings().emplace(package_, id_);
}

void ForgetScratchStrings(HiiHandle package) { IdleStrings().erase(package); }

size_t CountIdleScratchStrings() { return IdleStrings().size(); }

void ForgetScratchStringsExcept(std::span<const HiiHandle> kept) {
  std::erase_if(IdleStrings(), [&](const auto& idle) { return !std::ranges::contains(kept, idle.first); });
}

}  // namespace foyer
