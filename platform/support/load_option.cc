#include "platform/support/load_option.h"

#include "platform/support/byte_writer.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"

namespace foyer {
namespace {

// Options live only under the global vendor.
std::vector<std::u16string> GlobalVariableNames() {
  std::vector<std::u16string> names;
  std::vector<char16_t> name(40);
  for (Guid vendor{};;) {
    size_t size = ElementBytes(name).size();
    const Status status = Runtime().GetNextVariableName(&size, name.data(), &vendor);
    if (status == Status::kBufferTooSmall && size > ElementBytes(name).size()) {
      name.resize(size / sizeof(char16_t) + 1);
    } else if (Failed(status)) {
      return names;
    } else if (vendor == uefi::kGlobalVariableGuid) {
      names.emplace_back(name.data());
    }
  }
}

}  // namespace

std::u16string OptionVariableName(OptionKind kind, uint16_t number) {
  return WideFormat(kind == OptionKind::kBoot ? u"Boot%04X" : u"Driver%04X", number);
}

std::vector<uint16_t> ReadOptionOrder(const VariableName& variable) {
  return ReadArray<uint16_t>(GetVariableAlloc(variable).value_or({}));
}

std::optional<uint16_t> NumberInOptionName(std::u16string_view name, std::u16string_view prefix) {
  constexpr size_t kDigitCount = 4;
  constexpr std::u16string_view kDigits = u"0123456789ABCDEF";
  if (name.size() != prefix.size() + kDigitCount || !name.starts_with(prefix)) return std::nullopt;
  uint16_t number = 0;
  for (const char16_t digit : name.substr(prefix.size())) {
    const size_t value = kDigits.find(digit);
    if (value == kDigits.npos) return std::nullopt;
    number = number << 4 | value;
  }
  return number;
}

std::vector<NumberedVariable> FindNumberedVariables(std::u16string_view prefix) {
  std::vector<NumberedVariable> found;
  for (std::u16string& name : GlobalVariableNames()) {
    if (const std::optional<uint16_t> number = NumberInOptionName(name, prefix))
      found.push_back({std::move(name), *number});
  }
  return found;
}

Result<LoadOption> LoadOption::Parse(ByteSpan variable) {
  ByteReader reader(variable);
  LoadOption option;
  option.attributes_ = TRY(reader.Read<uint32_t>());
  const uint16_t path_list_size = TRY(reader.Read<uint16_t>());
  option.description_ = TRY(reader.ReadText<char16_t>());
  const ByteSpan path_list = TRY(reader.Take(path_list_size));
  option.path_ = TRY(DevicePath::Parse(path_list));
  option.further_paths_.assign(path_list.begin() + option.path_.bytes().size(), path_list.end());
  option.optional_data_.assign(reader.Rest().begin(), reader.Rest().end());
  return option;
}

LoadOption LoadOption::Make(uint32_t attributes, std::u16string description, DevicePath path,
                            Bytes optional_data) {
  LoadOption option;
  option.attributes_ = attributes;
  option.description_ = std::move(description);
  option.path_ = std::move(path);
  option.optional_data_ = std::move(optional_data);
  return option;
}

LoadOption LoadOption::WithAttributes(uint32_t attributes) const {
  LoadOption option = *this;
  option.attributes_ = attributes;
  return option;
}

Bytes LoadOption::Serialize() const {
  ByteWriter writer;
  writer.Write(attributes_);
  writer.Write<uint16_t>(path_.bytes().size() + further_paths_.size());
  writer.WriteText(description_);
  writer.Append(path_.bytes());
  writer.Append(further_paths_);
  writer.Append(optional_data_);
  return writer.Finish();
}

bool LoadOption::IsLegacyPath(const DevicePath& path) {
  constexpr uint8_t kTypeBits = 0x7F;  // Old firmware used the top bit as a flag.
  const uefi::NodeKind first = path.get()->kind;
  return uefi::NodeKind{uefi::NodeType(std::to_underlying(first.type) & kTypeBits), first.subtype} ==
         uefi::kBbsNode;
}

}  // namespace foyer
