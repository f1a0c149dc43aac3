#include "engine/data/order_edits.h"

#include <gtest/gtest.h>

namespace foyer {
namespace {

TEST(OrderEdits, KeepEachOptionOnceAndTheDisabledPlacesLast) {
  constexpr uint16_t M = 0xFFFF;
  const struct {
    std::vector<uint16_t> before;
    size_t place;
    uint16_t chosen;
    std::vector<uint16_t> after;
    size_t hidden = 0;
  } cases[] = {
      {{1, 2, 3}, 1, 2, {1, 2, 3}}, {{1, 2, 3}, 0, 3, {3, 2, 1}},          {{1, 2, M}, 0, 3, {3, 2, M}},
      {{1, 2, 3}, 0, M, {2, 3, M}}, {{1, 2, 3, 9}, 0, M, {2, 3, M, 9}, 1}, {{1, M, M}, 2, 4, {1, 4, M}},
      {{1, 2, M}, 2, 1, {2, 1, M}}, {{M, 1, 2}, 0, 1, {M, 1, 2}},          {{1, 2}, 2, 1, {1, 2}},
  };
  for (const auto& [before, place, chosen, after, hidden] : cases) {
    std::vector<uint16_t> order = before;
    EditOrder(order, place, chosen, M, hidden);
    EXPECT_EQ(order, after) << testing::PrintToString(before) << ", " << chosen << " at " << place;
  }
}

}  // namespace
}  // namespace foyer
