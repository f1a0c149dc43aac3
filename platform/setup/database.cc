/*
 * Unpacks the binary setup database into vectors of pages, controls, variables, actions and form
 * sets. Parse has ReadTables follow the offsets in the header, and every read is bounds-checked
 * through TRY, so the first failure ends the whole parse. Only then does IndicesAreValid check the
 * numbers by which the records refer to each other, because a page or control may name a record
 * that is read later.
 */
#include "platform/setup/database.h"

#include "platform/support/text.h"

namespace foyer {
namespace {

namespace format = database_format;

Result<ByteReader> ReaderAt(ByteSpan blob, uint64_t offset) {
  ByteReader reader(blob);
  TRY(reader.Seek(offset));
  return reader;
}

// Expects a 32-bit count with that many 32-bit offsets right behind it. The reader is taken by
// reference and ends up past the list.
Result<std::vector<uint32_t>> ReadOffsets(ByteReader& reader) {
  const size_t count = TRY(reader.Read<uint32_t>());
  return ReadArray<uint32_t>(TRY(reader.Take(count * sizeof(uint32_t))));
}

// The records of an offset list whose offsets count from the list itself.
template <class Record>
Result<std::vector<Record>> ReadList(ByteSpan blob, uint64_t list) {
  ByteReader reader = TRY(ReaderAt(blob, list));
  const std::vector<uint32_t> offsets = TRY(ReadOffsets(reader));
  std::vector<Record> records;
  records.reserve(offsets.size());
  // The sum is formed in 64 bits: a list at 0x200 with an offset of 0x10 reads its record at
  // 0x210.
  for (const uint32_t offset : offsets) records.push_back(TRY(ReadAt<Record>(blob, list + offset)));
  return records;
}

Result<Bytes> ReadValue(ByteReader& reader, size_t size) {
  return Bytes(std::from_range, TRY(reader.Take(size)));
}

// The values follow the fixed record without a gap: manufacturing default, standard default, then
// pairs of store id and value. With a default_size of 2 and one other store, that is 2 + 2 + (2 +
// 2) = 8 bytes. The order of the reads below is therefore the format itself.
Result<ControlDescription> ReadControl(ByteReader reader) {
  const auto stored = TRY(reader.Read<format::Control>());
  ControlDescription control{.kind = stored.kind,
                             .flags = stored.flags,
                             .uses_engine_strings = stored.hii_handle == format::kEngineStringsHandle,
                             .prompt = stored.prompt,
                             .help = stored.help,
                             .page = stored.page,
                             .variable = VariableIndex{stored.variable},
                             .question_id = stored.question_id,
                             .device_path = stored.device_path,
                             .value_size = stored.value_size,
                             .target_page = stored.target_page,
                             .target_question = stored.target_question};
  // The stored condition counts from the opcode: 0x1200 and 0x34 give 0x1234. Both positions must
  // fit in 24 bits.
  const uint64_t condition = stored.opcode + uint64_t(stored.condition);
  if (stored.opcode > uefi::Uint24::kMax || condition > uefi::Uint24::kMax) return Status::kVolumeCorrupted;
  if (stored.opcode != 0) control.opcode_offset = stored.opcode;
  // Tests the stored distance, not the sum, which would be nonzero for any control that has an
  // opcode but no condition.
  if (stored.condition != 0) control.condition_offset = condition;

  control.manufacturing_default = TRY(ReadValue(reader, stored.default_size));
  control.standard_default = TRY(ReadValue(reader, stored.default_size));
  for (size_t i = 0; i < stored.default_store_count; ++i) {
    const uint16_t store_id = TRY(reader.Read<uint16_t>());
    control.other_defaults.emplace_back(store_id, TRY(ReadValue(reader, stored.default_size)));
  }
  return control;
}

Result<DatabasePage> ReadPage(ByteSpan blob, uint32_t offset, uint64_t control_area) {
  ByteReader reader = TRY(ReaderAt(blob, offset));
  const auto stored = TRY(reader.Read<format::Page>());
  DatabasePage page{{.formset = stored.formset,
                     .form_id = stored.form_id,
                     .title = stored.title,
                     .frame_title = stored.frame_title,
                     .index = stored.index,
                     .parent = stored.parent,
                     .flags = stored.flags}};
  // The list of controls starts directly behind the page record, where the reader now stands.
  const std::vector<uint32_t> controls = TRY(ReadOffsets(reader));
  // These offsets count from the control area that all pages share, not from the page or its list.
  for (const uint32_t control : controls)
    page.controls.push_back(TRY(ReadControl(TRY(ReaderAt(blob, control_area + control)))));
  return page;
}

Result<SetupDataBlob> ReadTables(ByteSpan blob) {
  const auto header = TRY(ReadAt<format::Header>(blob));
  SetupDataBlob database{.engine_formset = header.engine_formset,
                         .banner = TRY(ReadAt<SetupBannerRecord>(blob, header.banner))};

  // Page offsets count from the start of the blob, so ReadList, which adds the list's own
  // position, does not fit here.
  ByteReader page_list = TRY(ReaderAt(blob, header.pages));
  const std::vector<uint32_t> pages = TRY(ReadOffsets(page_list));
  for (const uint32_t offset : pages) database.pages.push_back(TRY(ReadPage(blob, offset, header.controls)));

  const auto variables = TRY(ReadList<format::Variable>(blob, header.variables));
  for (const format::Variable& stored : variables) {
    database.variables.push_back({.name = TextIn(AsBytes(stored.name)),
                                  .guid = stored.guid,
                                  .attributes = stored.attributes,
                                  .varstore_id = stored.varstore_id,
                                  .flags = stored.flags,
                                  .varstore_info = stored.varstore_info,
                                  .size = stored.size});
  }

  const auto actions = TRY(ReadList<format::SpecialAction>(blob, header.special_actions));
  for (const format::SpecialAction& stored : actions) {
    database.special_actions.push_back(
        {stored.guid, TextIn(AsBytes(stored.data)), stored.flags, stored.kind});
  }

  database.formsets = TRY(ReadList<FormsetRecord>(blob, header.formsets));
  // This table has no count. Its size is the distance to the special actions, so they must come
  // right after it in the blob.
  const ByteSpan lengths =
      TRY(SliceAt(blob, header.package_lengths, header.special_actions - header.package_lengths));
  for (const auto& entry : ReadArray<format::PackageLength>(lengths))
    database.package_lengths.push_back(entry.length.value());
  return database;
}

bool IndicesAreValid(const SetupDataBlob& database) {
  const size_t page_count = database.pages.size();
  // The page count stays below kNoPage so that no real page number equals that marker.
  if (page_count == 0 || page_count >= kNoPage || database.variables.empty()) return false;
  // There may be one length fewer than form sets: three form sets need at least two. Adding on the
  // left avoids an unsigned subtraction that would wrap at zero.
  if (database.package_lengths.size() + 1 < database.formsets.size()) return false;
  for (size_t index = 0; index < page_count; ++index) {
    const DatabasePage& page = database.pages[index];
    // A page's index must equal its position, so the number can be used directly as a subscript.
    // There is no marker for a missing parent; a page that names itself passes.
    if (page.index != index || page.parent >= page_count || page.formset >= database.formsets.size())
      return false;
    for (const ControlDescription& control : page.controls) {
      // Only the target may be kNoPage; the control's own page must exist.
      if (control.page >= page_count || (control.target_page != kNoPage && control.target_page >= page_count))
        return false;
      if (std::to_underlying(control.variable) >= database.variables.size()) return false;
    }
  }
  return true;
}

}  // namespace

Result<SetupDataBlob> SetupDataBlob::Parse(ByteSpan blob) {
  Result<SetupDataBlob> database = ReadTables(blob);
  // Whatever went wrong, the caller sees the same status and never a partly filled database. The
  // indices are checked only if reading succeeded.
  if (!database || !IndicesAreValid(*database)) return Status::kVolumeCorrupted;
  return database;
}

}  // namespace foyer
