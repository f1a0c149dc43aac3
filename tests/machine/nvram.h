// The non-volatile variables in a machine's nvram.fd.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/support/variables.h"

namespace foyer::machine {

class Nvram {
 public:
  explicit Nvram(std::filesystem::path file) : file_(std::move(file)) {}

  std::optional<Bytes> Get(const VariableName& variable) const;

  // Only while the machine is off.
  void Set(const VariableName& variable, ByteSpan value,
           uint32_t attributes = uefi::kVariableDefaultAttributes);

  // Anywhere in the file, replaced values included.
  bool Contains(ByteSpan bytes) const;

 private:
  std::filesystem::path file_;
};

}  // namespace foyer::machine
