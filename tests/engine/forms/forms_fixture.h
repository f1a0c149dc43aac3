// The forms engine on the simulated firmware, with a test driver and a front end that only takes notes.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/front_end.h"
#include "engine/forms/controls.h"
#include "tests/sim/firmware.h"
#include "tests/sim/forms_driver.h"

namespace foyer {

using tools::IfrBuilder;

inline constexpr Guid kOtherGuid = "0D7E57A1-2222-4222-8333-444455556666"_guid;

struct RecordingFrontEnd : FrontEnd {
  Status RunGraphicalSetup() override { return run(), Status::kSuccess; }
  void RemovePageNodes(PageIndex page) override { Note("remove", page); }
  void BuildPageTreeRange(PageIndex first, PageIndex) override { Note("build", first); }
  void RebindPageNodes() override { events.push_back("rebind"); }
  void ShowAdvancedPage(PageIndex page) override { Note("show", page); }
  void OnControlRefreshed(const SetupControlRecord&) override { events.push_back("refreshed"); }
  void FollowFormChange() override { events.push_back("leave"); }

  void Note(const std::string& what, PageIndex page) {
    events.push_back(what + " form " + std::to_string(GetPageRecord(page)->form_id));
  }

  std::function<void()> run;
  std::vector<std::string> events;
};

// A base, so that the firmware is there before the members that use it.
struct FirmwareTest : testing::Test {
  FirmwareTest() { sim::StartFirmware(); }
};

class FormsTest : public FirmwareTest {
 public:
  static inline std::vector<std::string> boxes;  // "title: message"

 protected:
  FormsTest();

  // A question at that offset of the driver's first buffer.
  static uefi::IfrQuestion At(uefi::QuestionId id, uint16_t offset, uint8_t flags = 0) {
    return {.id = id, .varstore = 1, .varstore_info = offset, .flags = flags};
  }
  // The driver's form set, with form 1 open.
  IfrBuilder BeginForm() { return driver.BeginForms(u"Widget").Form(1, 0); }

  // Does what the start of setup does, after publishing the forms.
  void Start();
  void Start(IfrBuilder& forms);

  // Of `driver`, unless another is given.
  SetupPageRecord& Page(uefi::FormId form, const sim::FormsDriver* owner = nullptr);
  SharedControl Question(uefi::QuestionId id) { return FindQuestion(Page(1).index, id); }
  static size_t PagesOf(const sim::FormsDriver& owner);
  static uint64_t ListedDrivers();

  uint64_t Value(uefi::QuestionId id) { return *ReadControlNumber(*Question(id)); }
  // The whole variable of the question.
  Bytes Cached(uefi::QuestionId id) {
    return Bytes(std::from_range, LiveCache->Value(Question(id)->variable));
  }
  // As the front end does it.
  Status Edit(uefi::QuestionId id, uint64_t value);

  sim::FormsDriver driver;
  RecordingFrontEnd front_end;
};

}  // namespace foyer
