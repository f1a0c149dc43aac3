/*
 * Serves the HII Database and String protocols from one global map of package lists. A new list is
 * split into raw packages, and its string packages are also decoded into a table for each
 * language. Export gives back the raw bytes, while the string services read and change the decoded
 * tables. Registered listeners are called as packages come and go, and may call back into the
 * database. The functions outside the protocols read the same map directly.
 */
#include "tests/sim/hii_database.h"

#include <algorithm>
#include <list>
#include <map>

#include "platform/support/byte_reader.h"
#include "platform/support/protocol.h"
#include "platform/uefi/hii_font.h"
#include "tests/sim/faults.h"
#include "tests/sim/memory.h"

namespace foyer::sim {
namespace {

using uefi::HiiHandle;
using uefi::PackageNotifyType;
using uefi::PackageType;

// The bytes are the whole package with its header, so an export can copy them as they are.
struct Package {
  PackageType type;
  Bytes bytes;
};

struct Language {
  std::string tag;
  std::map<uefi::StringId, std::u16string> strings;
};

// `last_id` is the highest id used or skipped in any language of the list, and 0 before the first.
// It never goes down, so an id is not given out twice, even after an update has replaced the
// strings.
struct PackageList {
  Guid guid;
  Handle driver;
  std::vector<Package> packages;
  std::vector<Language> languages;
  uefi::StringId last_id = 0;
};

struct Listener {
  PackageType type;
  uefi::PackageNotify notify;
  PackageNotifyType when;
};

std::map<HiiHandle, PackageList> lists;
// A listener's address is its registration handle, so the container must not move its elements; a
// vector would.
std::list<Listener> listeners;
// Handles are numbers from a counter and must not be dereferenced. The first is 0x48490001, and
// none is used again after its list is removed.
uintptr_t last_handle = 0x48490000;

// Reads up to the end package, which is not itself stored. The reader is bounded by the length in
// the list header, so a list without an end package gives an error.
Result<std::vector<Package>> SplitPackages(const uefi::PackageListHeader* list) {
  ByteReader reader({reinterpret_cast<const uint8_t*>(list), list->length});
  TRY(reader.Skip(sizeof *list));
  std::vector<Package> packages;
  for (;;) {
    // Peek leaves the position at the header, so that Take below includes it.
    const auto header = TRY(reader.Peek<uefi::PackageHeader>());
    if (header.type == PackageType::kEnd) return packages;
    // A length of 0 would never move the reader forward, and the loop would not end.
    if (header.length.value() < sizeof header) return Status::kInvalidParameter;
    packages.push_back({header.type, Bytes(std::from_range, TRY(reader.Take(header.length.value())))});
  }
}

// Strings carry no ids of their own; they are numbered from 1 by their place among the blocks. A
// string, a skip of 3 and another string get the ids 1 and 5, and leave last_id at 5.
Status AddLanguage(PackageList& list, ByteSpan package) {
  ByteReader reader(package);
  const auto header = TRY(reader.Read<uefi::StringPackageHeader>());
  Language& language = list.languages.emplace_back(TRY(reader.ReadText<char>()));
  // The offset counts from the start of the package, which is also where the reader began.
  TRY(reader.Seek(header.blocks_offset));
  // The `break`s below leave just the switch, so last_id is brought up to date after each string
  // or skip. Ids that a skip passes over count as used.
  for (uefi::StringId id = 0;; list.last_id = std::max(list.last_id, id)) {
    switch (TRY(reader.Read<uefi::StringBlock>())) {
      case uefi::StringBlock::kUcs2:
        language.strings[++id] = TRY(reader.ReadText<char16_t>());
        break;
      case uefi::StringBlock::kSkip2:
        id += TRY(reader.Read<uint16_t>());
        break;
      // The end block comes here, and so does a block of any other kind: what follows it is not
      // read.
      default:
        return Status::kSuccess;
    }
  }
}

void Notify(HiiHandle handle, const Package& package, PackageNotifyType when) {
  // Walks a copy, so that a listener may register or unregister from within its call. One that is
  // unregistered during the round is still called in it.
  for (const Listener& listener : std::list(listeners)) {
    if (listener.type != package.type || listener.when != when) continue;
    IgnoreStatus(listener.notify(package.type, nullptr,
                                 reinterpret_cast<const uefi::PackageHeader*>(package.bytes.data()), handle,
                                 when));
  }
}

// The strings are decoded and the package is stored before the listeners hear of it, so a listener
// can already look up the new strings through the handle.
Status AddPackages(HiiHandle handle, const std::vector<Package>& packages, PackageNotifyType when) {
  for (const Package& package : packages) {
    if (package.type == PackageType::kStrings) TRY(AddLanguage(lists.at(handle), package.bytes));
    lists.at(handle).packages.push_back(package);
    Notify(handle, package, when);
  }
  return Status::kSuccess;
}

void RemovePackages(HiiHandle handle, PackageType type) {
  const auto goes = [type](const Package& package) {
    return type == PackageType::kAll || package.type == type;
  };
  // Listeners run before anything is erased and can still read what is about to go. The copy keeps
  // this loop valid if one of them changes the list.
  for (const Package& package : std::vector(lists.at(handle).packages)) {
    if (goes(package)) Notify(handle, package, PackageNotifyType::kRemove);
  }
  std::erase_if(lists.at(handle).packages, goes);
  // For kAll the languages stay, as RemovePackageList erases the whole list right after.
  if (type == PackageType::kStrings) lists.at(handle).languages.clear();
}

Result<PackageList*> Find(HiiHandle handle) {
  if (!lists.contains(handle)) return Status::kNotFound;
  return &lists.at(handle);
}

// The tag must match exactly: "en" does not find "en-US". An unknown list gives kNotFound, an
// unknown language kInvalidLanguage.
Result<Language*> FindLanguage(HiiHandle handle, std::string_view tag) {
  std::vector<Language>& languages = TRY(Find(handle))->languages;
  const auto found = std::ranges::find(languages, tag, &Language::tag);
  if (found == languages.end()) return Status::kInvalidLanguage;
  return &*found;
}

using Database = uefi::HiiDatabaseProtocol;
using Strings = uefi::HiiStringProtocol;

Status EFIAPI NewPackageList(Database*, const uefi::PackageListHeader* list, Handle driver,
                             HiiHandle* handle) {
  TRY(EnterService("NewPackageList"));
  // Splitting comes first, so a malformed list takes no handle and leaves the map as it was.
  const std::vector<Package> packages = TRY(SplitPackages(list));
  *handle = reinterpret_cast<HiiHandle>(++last_handle);
  // The entry must exist before AddPackages, which looks the handle up and expects to find it.
  lists[*handle] = {list->guid, driver};
  return AddPackages(*handle, packages, PackageNotifyType::kNew);
}

Status EFIAPI RemovePackageList(Database*, HiiHandle handle) {
  TRY(Find(handle));
  RemovePackages(handle, PackageType::kAll);
  lists.erase(handle);
  return Status::kSuccess;
}

// Replaces by type: the types that occur in the new list lose their old packages, and the others
// stay.
Status EFIAPI UpdatePackageList(Database*, HiiHandle handle, const uefi::PackageListHeader* list) {
  TRY(Find(handle));
  const std::vector<Package> packages = TRY(SplitPackages(list));
  // Removal is finished before the first package is added. In a single loop, the second of two
  // string packages would remove the first.
  for (const Package& package : packages) RemovePackages(handle, package.type);
  return AddPackages(handle, packages, PackageNotifyType::kAdd);
}

// The GUID is ignored. kAll also matches a list without packages. The handles come in the order of
// creation, since the map sorts them and the counter rises.
Status EFIAPI ListPackageLists(Database*, PackageType type, const Guid*, size_t* size, HiiHandle* handles) {
  std::vector<HiiHandle> found;
  for (const auto& [handle, list] : lists) {
    if (type == PackageType::kAll || std::ranges::contains(list.packages, type, &Package::type))
      found.push_back(handle);
  }
  return found.empty() ? Status::kNotFound : CopyOut(ElementBytes(found), handles, size);
}

Status EFIAPI ExportPackageLists(Database*, HiiHandle handle, size_t* size, void* buffer) {
  TRY(EnterService("ExportPackageLists"));
  const PackageList* list = TRY(Find(handle));
  // As a database would, the size is known without building the list, and the list is built in place.
  const uefi::PackageHeader end{uefi::Uint24::From(sizeof end), PackageType::kEnd};
  size_t length = sizeof(uefi::PackageListHeader) + sizeof end;
  for (const Package& package : list->packages) length += package.bytes.size();
  // The needed length is stored whether or not the buffer is large enough. With one package of 100
  // bytes it is 20 + 100 + 4 = 124, so a caller that passes 0 gets kBufferTooSmall and finds 124
  // in `*size`.
  if (std::exchange(*size, length) < length) return Status::kBufferTooSmall;
  const uefi::PackageListHeader header{list->guid, uint32_t(length)};
  auto* next = std::ranges::copy(AsBytes(header), static_cast<uint8_t*>(buffer)).out;
  for (const Package& package : list->packages) next = std::ranges::copy(package.bytes, next).out;
  std::ranges::copy(AsBytes(end), next);
  return Status::kSuccess;
}

// Packages that are already in the database are not reported to the new listener.
Status EFIAPI RegisterPackageNotify(Database*, PackageType type, const Guid*, uefi::PackageNotify notify,
                                    PackageNotifyType when, Handle* registration) {
  TRY(EnterService("RegisterPackageNotify"));
  *registration = reinterpret_cast<Handle>(&listeners.emplace_back(type, notify, when));
  return Status::kSuccess;
}

Status EFIAPI UnregisterPackageNotify(Database*, Handle registration) {
  // Compares addresses without following the registration, so a stale or foreign one just gives
  // kNotFound.
  const auto is_it = [&](Listener& listener) { return reinterpret_cast<Handle>(&listener) == registration; };
  return listeners.remove_if(is_it) ? Status::kSuccess : Status::kNotFound;
}

Status EFIAPI GetPackageListHandle(Database*, HiiHandle handle, Handle* driver) {
  *driver = TRY(Find(handle))->driver;
  return Status::kSuccess;
}

Status EFIAPI NewString(Strings*, HiiHandle handle, uefi::StringId* id, const char* tag, const char16_t*,
                        const char16_t* text, const void*) {
  TRY(EnterService("NewString"));
  Language* language = TRY(FindLanguage(handle, tag));
  PackageList& list = lists.at(handle);
  // The highest id given out is 65534. Past that, the id would come to 65535 and then wrap to 0,
  // which SetString rejects.
  Require(list.last_id < UINT16_MAX - 1, "a package has run out of string ids");
  *id = ++list.last_id;
  // The id is taken in each language of the list. In the others GetString finds an empty text
  // instead of failing with kNotFound.
  for (Language& other : list.languages) other.strings[*id] = &other == language ? text : u"";
  return Status::kSuccess;
}

Status EFIAPI GetString(Strings*, const char* tag, HiiHandle handle, uefi::StringId id, char16_t* text,
                        size_t* size, void**) {
  const Language* language = TRY(FindLanguage(handle, tag));
  const auto found = language->strings.find(id);
  return found == language->strings.end() ? Status::kNotFound
                                          : CopyOut(TerminatedBytes(found->second), text, size);
}

Status EFIAPI SetString(Strings*, HiiHandle handle, uefi::StringId id, const char* tag, const char16_t* text,
                        const void*) {
  TRY(EnterService("SetString"));
  Language* language = TRY(FindLanguage(handle, tag));
  // An id up to last_id is accepted even if this language has no string for it, as after a skip;
  // the assignment then creates one.
  if (id == 0 || id > lists.at(handle).last_id) return Status::kNotFound;
  language->strings[id] = text;
  return Status::kSuccess;
}

// Joins the tags in the order in which the languages were added, as in "en;fr". A list without
// string packages gives kNotFound.
Status EFIAPI GetLanguages(Strings*, HiiHandle handle, char* tags, size_t* size) {
  const PackageList* list = TRY(Find(handle));
  std::string joined;
  for (const Language& language : list->languages) joined += (joined.empty() ? "" : ";") + language.tag;
  return joined.empty() ? Status::kNotFound : CopyOut(TerminatedBytes(joined), tags, size);
}

}  // namespace

void ProvideHiiDatabase() {
  // Static, because the installed protocols are used through these addresses long after the
  // return.
  static Database database{NewPackageList,         RemovePackageList,  UpdatePackageList,
                           ListPackageLists,       ExportPackageLists, RegisterPackageNotify,
                           UnregisterPackageNotify};
  // Set by name, since the keyboard layout services come before it in the protocol; those stay
  // null.
  database.GetPackageListHandle = GetPackageListHandle;
  static Strings strings{NewString, GetString, SetString, GetLanguages};
  Handle handle = nullptr;
  IgnoreStatus(InstallProtocol<Database>(handle, &database));
  IgnoreStatus(InstallProtocol<Strings>(handle, &strings));
}

size_t PackageListCount() { return lists.size(); }

// Counts the first language. The handle must be known and its list must have at least one
// language.
size_t StringCount(HiiHandle package) { return lists.at(package).languages.front().strings.size(); }

bool AnyStringContains(const char16_t* text) {
  for (const auto& [handle, list] : lists) {
    for (const Language& language : list.languages) {
      if (std::ranges::any_of(language.strings,
                              [&](const auto& string) { return string.second.contains(text); }))
        return true;
    }
  }
  return false;
}

namespace {

// Whether the package holds a glyph of the character, and of how many cells.
Result<std::optional<int>> FindGlyph(ByteSpan package, char16_t character) {
  // The wide glyphs follow the narrow ones without a gap, so all the narrow ones must be read to
  // reach them.
  ByteReader reader(package);
  const auto header = TRY(reader.Read<uefi::SimpleFontPackageHeader>());
  for (uint16_t i = 0; i < header.narrow_glyph_count; ++i) {
    if (TRY(reader.Read<uefi::NarrowGlyph>()).character == character) return 1;
  }
  for (uint16_t i = 0; i < header.wide_glyph_count; ++i) {
    if (TRY(reader.Read<uefi::WideGlyph>()).character == character) return 2;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> SimpleFontGlyphCells(char16_t character) {
  for (const auto& [handle, list] : lists) {
    for (const Package& package : list.packages) {
      if (package.type != PackageType::kSimpleFonts) continue;
      // A package that cannot be read is passed over like one without the glyph. The first match
      // wins, in the order of the handles.
      if (const Result<std::optional<int>> cells = FindGlyph(package.bytes, character); cells && *cells)
        return *cells;
    }
  }
  return std::nullopt;
}

}  // namespace foyer::sim
