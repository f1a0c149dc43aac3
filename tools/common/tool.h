// What every build-time generator needs: files, and a way to stop with one clear line.
#pragma once

#include <filesystem>
#include <format>
#include <string>

#include "platform/support/bytes.h"
#include "platform/support/result.h"

namespace foyer::tools {

[[noreturn]] void FailWith(const std::string& message);

template <class... Arguments>
[[noreturn]] void Fail(std::format_string<Arguments...> format, Arguments&&... arguments) {
  FailWith(std::format(format, std::forward<Arguments>(arguments)...));
}

template <class T>
T Must(Result<T> result, std::string_view problem) {
  if (!result) FailWith(std::string(problem));
  return *std::move(result);
}

Bytes ReadFile(const std::filesystem::path& path);
std::string ReadTextFile(const std::filesystem::path& path);

// Leaves a file that already has these contents untouched, so that nothing is rebuilt for it.
void WriteFile(const std::filesystem::path& path, ByteSpan contents);

}  // namespace foyer::tools
