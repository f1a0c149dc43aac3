/*
 * Installs a Unicode Collation protocol whose functions convert to UTF-8 and lean on the C library
 * for comparing and matching, while case changes work on the UTF-16 text in place.
 */
#include "tests/sim/collation.h"

#include <fnmatch.h>
#include <strings.h>

#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "platform/uefi/unicode_collation.h"

namespace foyer::sim {
namespace {

using Collation = uefi::UnicodeCollationProtocol;

intptr_t EFIAPI Compare(Collation*, const char16_t* first, const char16_t* second) {
  return strcasecmp(ToUtf8(first).c_str(), ToUtf8(second).c_str());
}

bool EFIAPI Match(Collation*, const char16_t* text, const char16_t* pattern) {
  // fnmatch takes the pattern first, the reverse of this protocol's order. FNM_NOESCAPE keeps a
  // backslash an ordinary character; otherwise it would quote the character after it.
  return fnmatch(ToUtf8(pattern).c_str(), ToUtf8(text).c_str(), FNM_CASEFOLD | FNM_NOESCAPE) == 0;
}

template <char16_t (*Convert)(char16_t)>
void EFIAPI ChangeCase(Collation*, char16_t* text) {
  for (; *text; ++text) *text = Convert(*text);
}

}  // namespace

void ProvideCollation() {
  static Collation collation{.StriColl = Compare,
                             .MetaiMatch = Match,
                             .StrLwr = ChangeCase<ToLowerAscii>,
                             .StrUpr = ChangeCase<ToUpperAscii>,
                             .supported_languages = "en"};
  Handle handle = nullptr;
  IgnoreStatus(InstallProtocol<Collation>(handle, &collation));
}

}  // namespace foyer::sim
