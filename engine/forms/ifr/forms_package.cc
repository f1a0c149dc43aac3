#include "engine/forms/ifr/forms_package.h"

#include "platform/support/byte_reader.h"

namespace foyer {

ByteSpan Opcode::bytes() const {
  if (!package_) return {};
  const ByteSpan rest = package_->bytes().subspan(offset());
  return rest.first(ReadAt<uefi::IfrHeader>(rest)->length());
}

size_t Opcode::offset() const { return package_ ? package_->entries_[index_].offset : 0; }

ByteSpan Opcode::BytesFrom(size_t offset) const {
  const ByteSpan all = bytes();
  return all.subspan(std::min(offset, all.size()));
}

uint64_t Opcode::NumberAt(size_t offset, size_t width) const {
  const auto number = As<uint64_t>(offset);
  return width < sizeof number ? number & ((uint64_t{1} << 8 * width) - 1) : number;
}

Opcode Opcode::parent() const {
  return package_ ? package_->ByIndex(package_->entries_[index_].parent) : Opcode();
}

Opcode Opcode::next() const { return package_ ? package_->ByIndex(index_ + 1) : Opcode(); }

Opcode Opcode::AfterScope() const {
  return package_ ? package_->ByIndex(package_->entries_[index_].last + 1) : Opcode();
}

OpcodeRange Opcode::scope() const {
  if (!opens_scope()) return {Opcode(), Opcode()};
  return {next(), package_->ByIndex(package_->entries_[index_].last)};
}

Opcode Opcode::FindInScope(IfrOp op) const {
  for (const Opcode inner : scope()) {
    if (inner.Is(op)) return inner;
  }
  return {};
}

Result<SharedForms> FormsPackage::Parse(ByteSpan bytes) {
  const Result<uefi::PackageHeader> header = ReadAt<uefi::PackageHeader>(bytes);
  if (!header || header->type != uefi::PackageType::kForms) return Status::kVolumeCorrupted;
  const size_t length = header->length.value();
  if (length <= sizeof *header || length > bytes.size()) return Status::kVolumeCorrupted;

  // The constructor is private, so that a package exists only once it has been checked.
  std::shared_ptr<FormsPackage> package(new FormsPackage(TRY(PoolBuffer::CopyOf(bytes.first(length)))));
  if (Failed(package->BuildIndex()) || !package->formset().Is(IfrOp::kFormSet)) {
    return Status::kVolumeCorrupted;
  }
  return package;
}

Status FormsPackage::BuildIndex() {
  ByteReader reader(bytes_);
  TRY(reader.Skip(sizeof(uefi::PackageHeader)));
  uint32_t open_scope = kNone;
  while (!reader.AtEnd()) {
    const uint32_t index = entries_.size();
    entries_.push_back({.offset = uint32_t(reader.position()), .parent = open_scope, .last = index});
    const auto header = TRY(reader.Peek<uefi::IfrHeader>());
    if (header.length() < sizeof header) return Status::kVolumeCorrupted;
    TRY(reader.Skip(header.length()));

    const Opcode opcode = ByIndex(index);
    if (opcode.Is(IfrOp::kRule)) rules_.try_emplace(opcode.As<uefi::IfrRule>().id, opcode);
    if (opcode.Is(IfrOp::kForm, IfrOp::kFormMap))
      forms_.try_emplace(uefi::FormId{opcode.As<uefi::IfrForm>().id}, opcode);
    if (header.op == IfrOp::kEnd) {
      if (open_scope == kNone || header.opens_scope()) return Status::kVolumeCorrupted;
      entries_[open_scope].last = index;
      open_scope = entries_[open_scope].parent;
    } else if (header.opens_scope()) {
      open_scope = index;
    }
  }
  return open_scope == kNone ? Status::kSuccess : Status::kVolumeCorrupted;
}

Opcode FormsPackage::At(size_t offset) const {
  const auto found = std::ranges::lower_bound(entries_, offset, {}, &Entry::offset);
  return found != entries_.end() && found->offset == offset ? ByIndex(found - entries_.begin()) : Opcode();
}

Opcode FormsPackage::FindForm(uefi::FormId id) const {
  return forms_.contains(id) ? forms_.at(id) : Opcode();
}

Opcode FormsPackage::FindRule(uint8_t id) const { return rules_.contains(id) ? rules_.at(id) : Opcode(); }

}  // namespace foyer
