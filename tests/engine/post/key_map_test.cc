/*
 * Checks how a key and its shift state become an action, and when two shift states match.
 */
#include "engine/post/key_map.h"

#include <gtest/gtest.h>

namespace foyer {
namespace {

using namespace uefi;

TEST(KeyMap, ModifiersDecideTheAction) {
  // One Shift turns Tab into kShiftTab, but an Alt held with it spoils that. Enter allows no
  // Shift.
  const std::pair<EngineKeyData, KeyKind> cases[] = {
      {{.character = u'\r', .shift_state = kShiftStateValid}, KeyKind::kEnter},
      {{.character = u'\r', .shift_state = kShiftStateValid | kLeftShift}, KeyKind::kNone},
      {{.character = u'\t', .shift_state = kShiftStateValid | kRightShift}, KeyKind::kShiftTab},
      {{.character = u'\t', .shift_state = kEitherShift}, KeyKind::kShiftTab},
      {{.character = u'\t', .shift_state = kLeftShift | kLeftAlt}, KeyKind::kNone},
      {{.character = u'k'}, KeyKind::kLetterK},
      {{.character = u'K'}, KeyKind::kLetter},
      {{.character = u'7', .shift_state = kLeftControl}, KeyKind::kDigit},
      {{.scan_code = ScanCode::kF1}, KeyKind::kNone},
  };
  for (const auto& [key, action] : cases) EXPECT_EQ(MapKeyToAction(key), action) << int(key.character);

  // Left and right count as different keys unless either is allowed, and Control alone does not
  // satisfy a demand for Control and Alt.
  EXPECT_FALSE(KeyShiftStateMatches(kRightControl, kLeftControl));
  EXPECT_FALSE(KeyShiftStateMatches(kLeftControl, kEitherControl | kEitherAlt));
}

}  // namespace
}  // namespace foyer
