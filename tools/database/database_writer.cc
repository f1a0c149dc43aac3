#include "tools/database/database_writer.h"

#include "platform/setup/stored_variable.h"
#include "platform/support/byte_writer.h"
#include "platform/support/text.h"
#include "tools/common/tool.h"

namespace foyer::tools {
namespace {

namespace format = database_format;

void CopyName(const std::u16string& name, char16_t (&field)[format::kNameLength]) {
  if (name.size() >= format::kNameLength) Fail("\"{}\" is too long for the setup database", ToUtf8(name));
  std::ranges::copy(name, field);
}

// Writes an offset list and its records, and gives the list's place. The offsets count from `origin`.
uint32_t WriteList(ByteWriter& out, const std::vector<Bytes>& records, std::optional<size_t> origin = {}) {
  const size_t list = out.size();
  out.Write(uint32_t(records.size()));
  size_t next = out.size() + records.size() * sizeof(uint32_t);
  for (const Bytes& record : records) {
    out.Write(uint32_t(next - origin.value_or(list)));
    next += record.size();
  }
  for (const Bytes& record : records) out.Append(record);
  return list;
}

template <class Record, class Encode>
std::vector<Bytes> EncodeAll(const std::vector<Record>& records, Encode encode) {
  std::vector<Bytes> encoded;
  encoded.reserve(records.size());
  for (const Record& record : records) encoded.emplace_back(std::from_range, AsBytes(encode(record)));
  return encoded;
}

void WriteControl(ByteWriter& out, const ControlDescription& control) {
  const size_t default_size = control.standard_default.size();
  const size_t opcode = control.opcode_offset.value_or(0);
  out.Write(format::Control{
      .hii_handle = control.uses_engine_strings ? format::kEngineStringsHandle : 0,
      .variable = std::to_underlying(control.variable),
      .question_id = control.question_id,
      .device_path = control.device_path,
      .default_store_count = uint8_t(control.other_defaults.size()),
      .target_question = control.target_question,
      .kind = control.kind,
      .page = control.page,
      .target_page = control.target_page,
      .flags = control.flags,
      .help = control.help,
      .opcode = opcode,
      .condition = control.condition_offset ? int64_t(*control.condition_offset - opcode) : 0,
      .value_size = control.value_size,
      .default_size = uint16_t(default_size),
      .prompt = control.prompt,
  });
  const auto write_default = [&](const Bytes& value) {
    if (value.size() != default_size) Fail("the defaults of question {} differ in size", control.question_id);
    out.Append(value);
  };
  write_default(control.manufacturing_default);
  write_default(control.standard_default);
  for (const DefaultStoreValue& other : control.other_defaults) {
    out.Write(other.store_id);
    write_default(other.value);
  }
  out.PadTo(format::kControlAlignment);
}

// The page's controls go into `control_area`.
Bytes EncodePage(const DatabasePage& page, ByteWriter& control_area) {
  ByteWriter out;
  out.Write(format::Page{.formset = page.formset,
                         .form_id = page.form_id,
                         .frame_title = page.frame_title,
                         .title = page.title,
                         .index = page.index,
                         .parent = page.parent,
                         .flags = page.flags});
  out.Write(uint32_t(page.controls.size()));
  for (const ControlDescription& control : page.controls) {
    out.Write(uint32_t(control_area.size()));
    WriteControl(control_area, control);
  }
  return out.Finish();
}

format::Variable EncodeVariable(const SetupVariableRecord& variable) {
  format::Variable stored = StoredFormOf(variable);
  CopyName(variable.name, stored.name);
  return stored;
}

format::SpecialAction EncodeAction(const SpecialActionRecord& action) {
  format::SpecialAction stored{.guid = action.guid, .flags = action.flags, .kind = action.kind};
  CopyName(action.paths, stored.data);
  return stored;
}

}  // namespace

Bytes BuildDatabaseSection(const SetupDataBlob& database) {
  ByteWriter control_area;
  std::vector<Bytes> pages;
  pages.reserve(database.pages.size());
  for (const DatabasePage& page : database.pages) pages.push_back(EncodePage(page, control_area));

  ByteWriter out;
  format::Header header{.engine_formset = database.engine_formset};
  out.Write(header);
  header.banner = out.size();
  out.Write(database.banner);
  header.pages = WriteList(out, pages, 0);
  out.PadTo(format::kControlAlignment);
  header.controls = out.size();
  out.Append(control_area.bytes());
  header.variables = WriteList(out, EncodeAll(database.variables, EncodeVariable));
  header.package_lengths = out.size();
  for (const uint32_t length : database.package_lengths)
    out.Write(format::PackageLength{uefi::Uint24::From(length)});
  header.special_actions = WriteList(out, EncodeAll(database.special_actions, EncodeAction));
  header.formsets =
      WriteList(out, EncodeAll(database.formsets, [](const FormsetRecord& record) { return record; }));
  out.Patch(0, header);

  ByteWriter section;
  section.Write(SetupDataSectionGuid);
  section.Append(out.bytes());
  return section.Finish();
}

}  // namespace foyer::tools
