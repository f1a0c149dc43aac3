// The fonts that labels choose from.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/support/pool.h"
#include "platform/uefi/guid.h"
#include "toolkit/graphics/font.h"

namespace foyer {

// Names a font by its file's GUID. None is the default font.
using FontKey = std::optional<uefi::Guid>;

class FontTable {
 public:
  // A file that is no usable font is left out.
  void Add(const uefi::Guid& key, PoolBuffer file);
  // Also purges the glyph caches. Every Font found so far becomes invalid.
  void Clear();

  // The font with that key, else the first; the embedded font while the table is empty.
  // Look it up whenever you measure or draw, and do not keep it.
  Font Find(const FontKey& key, int size) const;

 private:
  struct Entry {
    uefi::Guid key;
    PoolBuffer file;
    std::unique_ptr<Typeface> typeface;
  };

  std::vector<Entry> entries_;
};

FontTable& GetFontTable();

}  // namespace foyer
