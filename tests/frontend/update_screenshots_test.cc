// Draws the update utility in every language, and checks that its texts fit.
#include "engine/forms/languages.h"
#include "frontend/bridge/update_calls.h"
#include "tests/frontend/setup_test.h"
#include "tests/frontend/text_fit.h"
#include "tests/sim/paths.h"
#include "tests/sim/volume.h"
#include "tools/common/tool.h"
#include "tools/strings/string_source.h"

namespace foyer::sim {
namespace {

class UpdateScreenshots : public SetupTest, public testing::WithParamInterface<std::string_view> {
 protected:
  // The step and the language both go into the picture's name, so no run overwrites another's. A
  // fault does not end the test, and the later steps are still drawn.
  void Take(const std::string& name) {
    machine.Screenshot(std::format("update_{}.{}", name, GetParam()));
    EXPECT_EQ(FindTextFaults(), "") << name;
  }
};

TEST_P(UpdateScreenshots, FromTheMethodToTheBar) {
  Volume stick({.bus = Volume::Bus::kUsb});
  stick.Put(u"UPDATE.CAP", tools::ReadFile(BuildPath("demonstration.cap")));
  stick.MakeFolder(u"Older versions");
  // The stored language code ends in a zero, which has to be added because the parameter is a view
  // without one. It is in place before setup starts.
  machine.SetVariable(kPlatformLangVariable, ElementBytes(std::string(GetParam()) + '\0'));
  machine.EnterSetup();
  EnterVyFlash();
  machine.Press(Key::kEnter);
  Take("method");
  machine.Press(Key::kEnter);
  Take("storage");
  machine.Press(Key::kEnter);  // Opens the drive, and the focus moves into its folder.
  Take("storage_folder");
  machine.Click(u"UPDATE.CAP");
  machine.Press(Key::kEnter);
  Take("question");
  // Each step acts on the focus that the one before it left, so the order of keys and clicks is
  // fixed. This one answers the question just drawn.
  machine.Press(Key::kEnter);
  Take("progress");
}

INSTANTIATE_TEST_SUITE_P(, UpdateScreenshots, testing::ValuesIn(tools::kLanguages));

}  // namespace
}  // namespace foyer::sim
