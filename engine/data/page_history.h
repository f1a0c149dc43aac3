// The way by which the user of the text-mode setup reached a page.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/setup/database.h"

namespace foyer {

class PageHistory {
 public:
  // Going to a page that is already on the way cuts the history back to it.
  void PushPageHistory(PageIndex from, PageIndex to) {
    const auto earlier = std::ranges::find(moves_, to, &Move::from);
    if (earlier != moves_.end()) {
      moves_.erase(earlier, moves_.end());
    } else if (from != to) {
      moves_.push_back({from, to});
    }
  }

  std::optional<PageIndex> FindParentPage(PageIndex page) const {
    const auto move = std::ranges::find(moves_, page, &Move::to);
    return move == moves_.end() ? std::nullopt : std::optional(move->from);
  }

 private:
  struct Move {
    PageIndex from;
    PageIndex to;
  };

  std::vector<Move> moves_;
};

}  // namespace foyer
