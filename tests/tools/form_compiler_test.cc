#include "tools/forms/form_compiler.h"

#include <gtest/gtest.h>

namespace foyer::tools {
namespace {

constexpr StringId kTitle = 1, kSpeed = 2, kUnexplained = 4;
constexpr uint8_t kStored[2] = {5, 0};
constexpr uint8_t kStray = 0;

CompiledForms Compile(Rows rows) {
  StringTable strings;
  for (const char* name : {"Title", "Speed", "SpeedHelp", "Unexplained", "TitleHelp"}) {
    const StringId id = strings.size() + 1;
    strings[id] = {.name = name, .texts = std::vector<std::u16string>(std::size(kLanguages))};
  }
  const VariableDefinition variables[] = {{VariableIndex::kSetup, kSetupVariable, kStored}};
  return CompileForms({.variables = variables, .menu = Submenu(kTitle, 1, std::move(rows)), .hidden_form = 2},
                      strings);
}

TEST(FormCompiler, KeepsAQuestionsIdWhenRowsAreAddedBeforeIt) {
  const Row speed = Number(kSpeed, kStored[0], 0, 9);
  EXPECT_EQ(Compile({speed}).database.pages[1].controls[0].question_id,
            Compile({Button(kTitle), speed}).database.pages[1].controls[1].question_id);
}

TEST(FormCompiler, RefusesADescriptionThatCannotWork) {
  const std::pair<Row, const char*> cases[] = {
      {Number(kSpeed, kStored[0], 0, 4), "Speed: its default 5 is out of range"},
      {Choice(kSpeed, kStored[0], {{"Slow", 1}}), "Speed: its default 5 is none of its options"},
      {Button(kUnexplained), "there is no string UnexplainedHelp"},
      {Checkbox(kSpeed, kStray), "in no variable"},
      {Submenu(kSpeed, 1, {}), "form 1 is given twice"},
      {Link(kSpeed).Repeated(kStored[1]), "has no special action"},
      {Button(kSpeed).AdministratorOnly().HiddenIf(Is(kStored[1], 1)), "would override its conditions"},
  };
  for (const auto& [row, message] : cases) EXPECT_DEATH(Compile({row}), message);
}

}  // namespace
}  // namespace foyer::tools
