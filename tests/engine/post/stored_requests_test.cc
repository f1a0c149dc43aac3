// Requests for the next start that an operating system stores: each acts at the start that reads it, and
// the start after finds none, whatever attributes the record was stored with.
#include "platform/protocols/boot_start_peer.h"
#include "platform/setup/boot_flow.h"
#include "tests/engine/post/post_fixture.h"
#include "tests/sim/runtime_services.h"

namespace foyer {
namespace {

// An operating system stores every variable so; the firmware writes its own requests with other attributes.
constexpr uint32_t kOperatingSystemAttributes = uefi::kVariableDefaultAttributes;

const VariableName kRequestRecords[] = {kBootFlowVariable, kTpmBootFlowVariable, kEnterVyUpdateVariable};

struct StoredRecord {
  VariableName variable;
  Bytes value;
};

StoredRecord Code(const VariableName& variable, BootFlowCode code) {
  return {variable, Bytes(std::from_range, AsBytes(code))};
}

struct StoredRequest {
  std::string name;
  std::vector<StoredRecord> records;
  std::optional<sim::Key> key;  // Pressed as POST waits.
  std::string soon;             // What has started 2 s after power-on, where the POST wait lasts 10 s.
  std::string later;            // And after 14 s.
  int peer_starts = 0;
};

void PrintTo(const StoredRequest& request, std::ostream* out) { *out << request.name; }

class StoredRequests : public PostFixture, public testing::WithParamInterface<StoredRequest> {
 protected:
  // A fast boot hands the boot to it; this one fails, so that the full boot follows.
  static inline int peer_starts = 0;
  static inline BootStartPeerProtocol peer{[]() EFIAPI { return ++peer_starts, Status::kDeviceError; }};

  // What the next start would find: the non-volatile records that hold anything but zeros.
  static std::string RequestsLeftForTheNextStart() {
    std::string left;
    for (const VariableName& record : kRequestRecords) {
      const sim::StoredVariable* stored = sim::FindVariable(record.name, &record.vendor);
      if (stored && (stored->attributes & uefi::kVariableNonVolatile) &&
          std::ranges::any_of(stored->value, [](uint8_t byte) { return byte != 0; })) {
        left += Narrow(record.name) + ";";
      }
    }
    return left;
  }
};

TEST_P(StoredRequests, ActAtTheStartThatReadsThemAndAtNoOther) {
  const StoredRequest& request = GetParam();
  Install(peer);
  AddOption(1, "os", Stay);
  SetOrder({1});
  for (const auto& [variable, value] : request.records)
    machine.SetVariable(variable, value, kOperatingSystemAttributes);
  PowerOn();
  if (request.key) machine.Press(*request.key);
  machine.Wait(2s);
  EXPECT_EQ(story, request.soon);
  EXPECT_EQ(RequestsLeftForTheNextStart(), "")
      << "while POST waits, or setup is up, a restart comes any time";
  EXPECT_EQ(Story(), request.later);
  EXPECT_EQ(peer_starts, request.peer_starts) << "a fast boot is tried once";
  EXPECT_EQ(RequestsLeftForTheNextStart(), "");
}

using enum BootFlowCode;

INSTANTIATE_TEST_SUITE_P(
    AllKinds, StoredRequests,
    testing::Values(
        // Setup would open at every exit, and nothing boots: the board has no page for it here.
        StoredRequest{.name = "HoldInSetup", .records = {Code(kBootFlowVariable, kHoldInSetup)}},
        StoredRequest{.name = "EnterSetup",
                      .records = {Code(kBootFlowVariable, kEnterSetup)},
                      .soon = "setup;",
                      .later = "setup;"},
        StoredRequest{.name = "BootWithoutSetup",
                      .records = {Code(kBootFlowVariable, kBootWithoutSetup)},
                      .soon = "os;",
                      .later = "os;"},
        StoredRequest{.name = "FastBoot",
                      .records = {Code(kBootFlowVariable, kFastBoot)},
                      .later = "os;",
                      .peer_starts = 1},
        StoredRequest{.name = "FirmwareUpdate",
                      .records = {Code(kBootFlowVariable, kFirmwareUpdate)},
                      .soon = "setup;",
                      .later = "setup;"},
        StoredRequest{.name = "TpmCode",
                      .records = {Code(kTpmBootFlowVariable, kEnterSetup)},
                      .soon = "setup;",
                      .later = "setup;"},
        StoredRequest{.name = "UpdateRequest",
                      .records = {{kEnterVyUpdateVariable, {kUpdateRequested}}},
                      .soon = "setup;",
                      .later = "setup;"},
        StoredRequest{
            .name = "NoRequest", .records = {Code(kBootFlowVariable, BootFlowCode{3})}, .later = "os;"},
        // The firmware's own requests take the place of what an operating system left there.
        StoredRequest{.name = "BootMenuKeyOverAStoredZero",
                      .records = {Code(kBootFlowVariable, kNormal)},
                      .key = sim::Key::kF8,
                      .soon = "menu;",
                      .later = "menu;"},
        StoredRequest{
            .name = "OsIndicationsOverAStoredZero",
            .records = {Code(kBootFlowVariable, kNormal),
                        {kOsIndicationsVariable, Bytes(std::from_range, AsBytes(kBootToFirmwareUi))}},
            .soon = "setup;",
            .later = "setup;"}),
    [](const testing::TestParamInfo<StoredRequest>& info) { return info.param.name; });

}  // namespace
}  // namespace foyer
