#include "tools/common/tool.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace foyer::tools {

void FailWith(const std::string& message) {
  std::fprintf(stderr, "error: %s\n", message.c_str());
  std::_Exit(EXIT_FAILURE);
}

Bytes ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  Bytes contents(error ? 0 : size);
  std::ifstream file(path, std::ios::binary);
  if (error || !file.read(reinterpret_cast<char*>(contents.data()), std::ssize(contents)))
    Fail("cannot read {}", path.string());
  return contents;
}

std::string ReadTextFile(const std::filesystem::path& path) { return {std::from_range, ReadFile(path)}; }

void WriteFile(const std::filesystem::path& path, ByteSpan contents) {
  std::error_code ignored;
  if (std::filesystem::exists(path, ignored) && std::ranges::equal(ReadFile(path), contents)) return;
  std::filesystem::create_directories(path.parent_path(), ignored);
  std::ofstream file(path, std::ios::binary);
  if (!file.write(reinterpret_cast<const char*>(contents.data()), std::ssize(contents)).flush())
    Fail("cannot write {}", path.string());
}

}  // namespace foyer::tools
