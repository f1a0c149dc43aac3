// Which server has this board's updates, and where.
#pragma once

#include <string>

namespace foyer {

struct UpdateServer {
  std::string_view host;
  std::string index_path;
};

// By the variable "FTMActiveFlag".
UpdateServer ChooseUpdateServer();

}  // namespace foyer
