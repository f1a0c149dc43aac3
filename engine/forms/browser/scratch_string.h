// Lends a text to a driver as one of its own HII strings.
#pragma once

#include "engine/forms/hii_strings.h"

namespace foyer {

// HII strings cannot be freed, so the id is blanked at the end, which also removes a password, and used
// again.
class ScratchString {
 public:
  ScratchString(HiiHandle package, std::u16string_view text);
  ~ScratchString();
  ScratchString(const ScratchString&) = delete;
  ScratchString& operator=(const ScratchString&) = delete;

  // kNoString when the text could not be stored.
  StringId id() const { return id_; }

 private:
  HiiHandle package_;
  StringId id_;
};

// For a package list that is gone: its handle may come back as another's.
void ForgetScratchStrings(HiiHandle package);
// For the package lists that may have gone while nobody watched: all but `kept`.
void ForgetScratchStringsExcept(std::span<const HiiHandle> kept);
// The ids that wait to be lent again.
size_t CountIdleScratchStrings();

}  // namespace foyer
