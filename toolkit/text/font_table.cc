#include "toolkit/text/font_table.h"

#include <algorithm>

#include "toolkit/files/embedded_files.h"

namespace foyer {

void FontTable::Add(const uefi::Guid& key, PoolBuffer file) {
  if (auto typeface = Typeface::Load(file)) entries_.push_back({key, std::move(file), std::move(typeface)});
}

void FontTable::Clear() { entries_.clear(); }

Font FontTable::Find(const FontKey& key, int size) const {
  if (entries_.empty()) {
    static const std::unique_ptr<Typeface> embedded = Typeface::Load(*FindEmbeddedFile(kEmbeddedFontName));
    return {embedded.get(), size};
  }
  const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.key == key; });
  return {(found == entries_.end() ? entries_.front() : *found).typeface.get(), size};
}

FontTable& GetFontTable() {
  static FontTable table;
  return table;
}

}  // namespace foyer
