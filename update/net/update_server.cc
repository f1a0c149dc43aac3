#include "update/net/update_server.h"

#include <algorithm>

#include "frontend/features/change_log.h"
#include "platform/settings.h"
#include "platform/support/text.h"

namespace foyer {
namespace {

constexpr VariableName kFtmActiveFlagVariable{u"FTMActiveFlag", FrontEndVariableGuid};

std::string IndexPath(const std::string& folder) {
  std::string model = Narrow(settings::kModel);
  std::ranges::replace(model, ' ', '-');
  return "/pub/ZEVO/mb/idx" + folder + model + ".idx";
}

}  // namespace

UpdateServer ChooseUpdateServer() {
  if (ReadVariable<uint8_t>(kFtmActiveFlagVariable).value_or(1) == 1) {
    return {.host = settings::kUpdateHost1, .index_path = IndexPath("/AM4/private/")};
  }
  return {.host = settings::kUpdateHost2, .index_path = IndexPath("/Z2/")};
}

}  // namespace foyer
