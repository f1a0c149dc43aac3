// list_characters OUTPUT SOURCE...: lists the characters of UTF-8 files, as the font cutter wants them.
#include <set>

#include "platform/support/text.h"
#include "tools/common/tool.h"

int main(int argc, char** argv) {
  using namespace foyer::tools;
  if (argc < 3) Fail("usage: list_characters OUTPUT SOURCE...");
  std::set<char16_t> characters;
  for (const char* source : std::span(argv + 2, argv + argc))
    characters.insert_range(foyer::FromUtf8(ReadTextFile(source)));
  std::string list;
  for (const unsigned character : characters) {
    if (character > '~') list += std::format("{:04X}\n", character);
  }
  WriteFile(argv[1], foyer::ElementBytes(list));
}
