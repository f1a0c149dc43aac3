/*
 * Simulates a 16 MiB flash chip behind Block I/O, with `contents` holding only as much as has been
 * written. Install puts the device path and the protocol on one new handle. Reads and writes pass
 * through EnterService and then Check before they touch the data.
 */
#include "tests/sim/flash_device.h"

#include "board/core/flash_chip.h"
#include "platform/support/protocol.h"
#include "tests/sim/faults.h"

namespace foyer::sim {
namespace {

constexpr uint32_t kBlockSize = 512;
constexpr uint64_t kBlockCount = (16 << 20) / kBlockSize;

}  // namespace

FlashDevice::FlashDevice()
    : BlockIoProtocol{}, media_{.present = true, .block_size = kBlockSize, .last_block = kBlockCount - 1} {
  media = &media_;
  ReadBlocks = Thunk<&FlashDevice::OnRead>::Call;
  WriteBlocks = Thunk<&FlashDevice::OnWrite>::Call;
  FlushBlocks = Thunk<&FlashDevice::OnFlush>::Call;
  path_.Append(uefi::AcpiNode{uefi::AcpiNode::kPciRootHid, 0}).Append(board::FlashChip::kAddress);
}

// The handle database keeps pointers into this object, so it must stay in place while the
// protocols are in use.
void FlashDevice::Install() {
  Handle handle = nullptr;
  IgnoreStatus(InstallProtocol(handle, uefi::DevicePathProtocol::kGuid,
                               const_cast<uefi::DevicePathProtocol*>(path_.get())));
  IgnoreStatus(InstallProtocol<BlockIoProtocol>(handle, this));
}

// The chip has 32768 blocks: 512 bytes at block 32767 fit, 1024 do not.
Status FlashDevice::Check(uint64_t block, size_t size) const {
  if (size % kBlockSize != 0) return Status::kBadBufferSize;
  return block + size / kBlockSize <= kBlockCount ? Status::kSuccess : Status::kInvalidParameter;
}

Status FlashDevice::OnRead(uint32_t, uint64_t block, size_t size, void* buffer) {
  TRY(EnterService("ReadBlocks"));
  TRY(Check(block, size));
  // With 700 bytes of contents, reading 512 bytes at block 1 copies 188 and leaves 324 zeros.
  const ByteSpan rest = ByteSpan(contents).subspan(std::min(block * kBlockSize, contents.size()));
  std::memset(buffer, 0, size);
  std::copy_n(rest.data(), std::min(size, rest.size()), static_cast<uint8_t*>(buffer));
  return Status::kSuccess;
}

Status FlashDevice::OnWrite(uint32_t, uint64_t block, size_t size, const void* buffer) {
  TRY(EnterService("WriteBlocks"));
  TRY(Check(block, size));
  // Grows to the end of the write and never shrinks; a gap before the block is filled with zeros.
  contents.resize(std::max(contents.size(), block * kBlockSize + size));
  std::memcpy(contents.data() + block * kBlockSize, buffer, size);
  return Status::kSuccess;
}

Status FlashDevice::OnFlush() { return EnterService("FlushBlocks"); }

}  // namespace foyer::sim
