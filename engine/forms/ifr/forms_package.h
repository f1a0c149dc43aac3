// A driver's forms package, checked once, and the view through which its opcodes are read.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/support/pool.h"
#include "platform/uefi/ifr.h"

namespace foyer {

using uefi::IfrOp;

class FormsPackage;
class OpcodeRange;

// One opcode of a package, or none. It does not keep the package alive. Reading never fails: a field beyond
// the opcode's length, and every field of no opcode, is 0.
class Opcode {
 public:
  Opcode() = default;

  explicit operator bool() const { return package_ != nullptr; }
  friend bool operator==(Opcode, Opcode) = default;

  const FormsPackage* package() const { return package_; }
  ByteSpan bytes() const;
  size_t length() const { return bytes().size(); }
  size_t offset() const;  // From the package's header.

  IfrOp op() const { return As<uefi::IfrHeader>().op; }
  bool opens_scope() const { return As<uefi::IfrHeader>().opens_scope(); }

  template <class... Ops>
  bool Is(Ops... ops) const {
    const IfrOp own = op();
    return ((own == ops) || ...);
  }

  // The opcode as one of the structs of ifr.h, or the field at `offset`.
  template <Plain T>
  T As(size_t offset = 0) const {
    T value{};
    const ByteSpan source = BytesFrom(offset);
    std::copy_n(source.begin(), std::min(source.size(), sizeof value), AsWritableBytes(value).begin());
    return value;
  }

  // A little-endian number of up to 8 bytes.
  uint64_t NumberAt(size_t offset, size_t width) const;
  ByteSpan BytesFrom(size_t offset) const;

  // Each of these takes constant time, and gives no opcode when there is none.
  Opcode parent() const;      // The opcode whose scope holds this one.
  Opcode next() const;        // The one that follows, which may be the first in this one's scope.
  Opcode AfterScope() const;  // The one that follows this one and its scope.

  // Everything in this opcode's scope, at any depth, without the kEnd that closes it.
  OpcodeRange scope() const;
  Opcode FindInScope(IfrOp op) const;

 private:
  friend class FormsPackage;
  Opcode(const FormsPackage* package, uint32_t index) : package_(package), index_(index) {}

  const FormsPackage* package_ = nullptr;
  uint32_t index_ = 0;
};

// Consecutive opcodes, for range-based loops.
class OpcodeRange {
 public:
  struct Iterator {
    Opcode current;

    Opcode operator*() const { return current; }
    void operator++() { current = current.next(); }
    friend bool operator==(Iterator, Iterator) = default;
  };

  OpcodeRange(Opcode first, Opcode end) : first_(first), end_(end) {}
  Iterator begin() const { return {first_}; }
  Iterator end() const { return {end_}; }

 private:
  Opcode first_;
  Opcode end_;
};

// Immutable, and shared by every record that refers to one of its opcodes.
class FormsPackage {
 public:
  // Copies the package at the start of `bytes`. It must begin with a form set, every opcode must have its
  // header and fit, and the scopes must balance; else kVolumeCorrupted.
  static Result<std::shared_ptr<const FormsPackage>> Parse(ByteSpan bytes);

  // With the package header.
  ByteSpan bytes() const { return bytes_; }

  Opcode formset() const { return {this, 0}; }
  // No opcode unless one starts exactly there.
  Opcode At(size_t offset) const;
  Opcode FindForm(uefi::FormId id) const;
  Opcode FindRule(uint8_t id) const;

 private:
  friend class Opcode;
  static constexpr uint32_t kNone = UINT32_MAX;

  explicit FormsPackage(PoolBuffer bytes) : bytes_(std::move(bytes)) {}

  // Positions in `entries_`, apart from the offset.
  struct Entry {
    uint32_t offset;
    uint32_t parent;
    uint32_t last;  // The kEnd of its scope, or itself when it opens none.
  };

  Status BuildIndex();
  Opcode ByIndex(size_t index) const { return index < entries_.size() ? Opcode(this, index) : Opcode(); }

  PoolBuffer bytes_;
  std::vector<Entry> entries_;
  std::map<uefi::FormId, Opcode> forms_;
  std::map<uint8_t, Opcode> rules_;
};

using SharedForms = std::shared_ptr<const FormsPackage>;

}  // namespace foyer
