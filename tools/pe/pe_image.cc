#include "tools/pe/pe_image.h"

#include <elf.h>

#include <map>

#include "platform/support/byte_reader.h"
#include "platform/support/byte_writer.h"
#include "tools/common/tool.h"

namespace foyer::tools {
namespace {

// The headers take the first page, so everything moves up by that much.
constexpr uint32_t kShift = pe::kSectionAlignment;
constexpr std::string_view kDamaged = "the ELF file is damaged";

struct Section {
  std::string_view name;
  uint32_t address;
  Bytes data;
  uint32_t characteristics;

  uint32_t end() const { return AlignUp(address + data.size(), pe::kSectionAlignment); }
};

struct Program {
  uint64_t entry;
  std::vector<Elf64_Phdr> segments;
  Bytes memory;
};

Program LoadProgram(ByteSpan elf) {
  const auto header = Must(ReadAt<Elf64_Ehdr>(elf), kDamaged);
  Program program{header.e_entry,
                  ReadArray<Elf64_Phdr>(
                      Must(SliceAt(elf, header.e_phoff, header.e_phnum * sizeof(Elf64_Phdr)), kDamaged))};
  for (const Elf64_Phdr& segment : program.segments) {
    if (segment.p_type == PT_TLS) Fail("firmware has no thread-local storage");
    if (segment.p_type != PT_LOAD) continue;
    program.memory.resize(std::max(program.memory.size(), segment.p_vaddr + segment.p_memsz));
    std::ranges::copy(Must(SliceAt(elf, segment.p_offset, segment.p_filesz), kDamaged),
                      program.memory.begin() + segment.p_vaddr);
  }
  return program;
}

std::vector<Elf64_Rela> ReadRelocations(const Program& program) {
  std::map<int64_t, uint64_t> tags;
  for (const Elf64_Phdr& segment : program.segments) {
    if (segment.p_type != PT_DYNAMIC) continue;
    const ByteSpan dynamic = Must(SliceAt(program.memory, segment.p_vaddr, segment.p_filesz), kDamaged);
    for (const Elf64_Dyn& entry : ReadArray<Elf64_Dyn>(dynamic)) tags[entry.d_tag] = entry.d_un.d_val;
  }
  if (tags.contains(DT_JMPREL)) Fail("the program needs a dynamic linker");
  return ReadArray<Elf64_Rela>(Must(SliceAt(program.memory, tags[DT_RELA], tags[DT_RELASZ]), kDamaged));
}

// Stores each pointer as it is for an image base of 0, and gives the table that lets the loader move them.
Bytes Relocate(Program& program) {
  // A loader takes an image with an empty table for one that cannot be moved.
  std::map<uint32_t, std::vector<uint16_t>> pages{{kShift, {pe::RelocationBlock::kPadding}}};
  for (const Elf64_Rela& relocation : ReadRelocations(program)) {
    if (ELF64_R_TYPE(relocation.r_info) != R_X86_64_RELATIVE)
      Fail("the program has a relocation that is not relative");
    if (Failed(WriteAt(program.memory, relocation.r_offset, relocation.r_addend + kShift)))
      FailWith(std::string(kDamaged));
    const uint32_t address = relocation.r_offset + kShift;
    const uint32_t in_page = address % pe::kSectionAlignment;
    pages[address - in_page].push_back(pe::RelocationBlock::kDir64 | in_page);
  }
  ByteWriter table;
  for (auto& [page, entries] : pages) {
    entries.resize(AlignUp(entries.size(), 2), pe::RelocationBlock::kPadding);
    table.Write(
        pe::RelocationBlock{page, uint32_t(sizeof(pe::RelocationBlock) + ElementBytes(entries).size())});
    table.Append(ElementBytes(entries));
  }
  return table.Finish();
}

Section SectionOf(const Program& program, const Elf64_Phdr& segment) {
  const bool writable = segment.p_flags & PF_W;
  const bool executable = segment.p_flags & PF_X;
  if (writable && executable) Fail("the program has a segment that is both writable and executable");
  if (segment.p_vaddr % pe::kSectionAlignment != 0)
    Fail("the program's segments must start on pages of their own");
  Section section{".rdata",
                  uint32_t(segment.p_vaddr + kShift),
                  {std::from_range, std::span(program.memory).subspan(segment.p_vaddr, segment.p_memsz)},
                  pe::kReadable};
  if (writable) section.name = ".data";
  if (executable) section.name = ".text";
  section.characteristics |= executable ? pe::kContainsCode | pe::kExecutable : pe::kContainsData;
  if (writable) section.characteristics |= pe::kWritable;
  return section;
}

// A tree with one leaf: type "HII", id 1, US English.
Bytes BuildResources(uint32_t address, ByteSpan package_list) {
  struct Tree {
    pe::ResourceFolder types, ids, languages;
    pe::ResourceData data;
    uint16_t name_length;
    char16_t name[3];
  };
  constexpr uint32_t kIndirect = pe::ResourceFolder::kIndirect;
  constexpr uint32_t kUsEnglish = 0x409;
  ByteWriter out;
  out.Write(Tree{.types = {.named_count = 1,
                           .key = kIndirect | offsetof(Tree, name_length),
                           .target = kIndirect | offsetof(Tree, ids)},
                 .ids = {.numbered_count = 1, .key = 1, .target = kIndirect | offsetof(Tree, languages)},
                 .languages = {.numbered_count = 1, .key = kUsEnglish, .target = offsetof(Tree, data)},
                 .data = {uint32_t(address + sizeof(Tree)), uint32_t(package_list.size())},
                 .name_length = 3,
                 .name = {u'H', u'I', u'I'}});
  out.Append(package_list);
  return out.Finish();
}

Bytes WriteImage(pe::Headers headers, const std::vector<Section>& sections) {
  headers.section_count = sections.size();
  headers.optional.image_size = sections.back().end();
  ByteWriter out;
  out.Write(headers);
  uint32_t file_offset = headers.optional.headers_size;
  for (const Section& section : sections) {
    pe::SectionHeader header{.virtual_size = uint32_t(section.data.size()),
                             .address = section.address,
                             .file_size = uint32_t(AlignUp(section.data.size(), pe::kFileAlignment)),
                             .file_offset = file_offset,
                             .characteristics = section.characteristics};
    std::ranges::copy(section.name, header.name);
    out.Write(header);
    file_offset += header.file_size;
  }
  out.PadTo(headers.optional.headers_size);
  for (const Section& section : sections) {
    out.Append(section.data);
    out.PadTo(pe::kFileAlignment);
  }
  return out.Finish();
}

}  // namespace

Bytes BuildPeImage(ByteSpan elf, pe::Subsystem subsystem, ByteSpan package_list) {
  Program program = LoadProgram(elf);
  Bytes relocations = Relocate(program);
  std::vector<Section> sections;
  for (const Elf64_Phdr& segment : program.segments) {
    if (segment.p_type == PT_LOAD) sections.push_back(SectionOf(program, segment));
  }
  if (sections.empty()) FailWith(std::string(kDamaged));

  pe::Headers headers{.optional = {.entry_point = uint32_t(program.entry + kShift), .subsystem = subsystem}};
  const auto add_table = [&](size_t directory, std::string_view name, Bytes data, uint32_t characteristics) {
    headers.optional.directories[directory] = {sections.back().end(), uint32_t(data.size())};
    sections.push_back(
        {name, sections.back().end(), std::move(data), pe::kReadable | pe::kContainsData | characteristics});
  };
  if (!package_list.empty())
    add_table(pe::kResourceDirectory, ".rsrc", BuildResources(sections.back().end(), package_list), 0);
  add_table(pe::kRelocationDirectory, ".reloc", std::move(relocations), pe::kDiscardable);
  return WriteImage(headers, sections);
}

}  // namespace foyer::tools
