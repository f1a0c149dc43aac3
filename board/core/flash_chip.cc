#include "board/core/flash_chip.h"

#include "platform/support/device_path.h"
#include "platform/support/protocol.h"
#include "platform/uefi/firmware_volume.h"

namespace foyer::board {

Result<FlashChip> FlashChip::Find() {
  const DevicePath address =
      DevicePath().Append(uefi::AcpiNode{uefi::AcpiNode::kPciRootHid, 0}).Append(kAddress);
  const uefi::DevicePathProtocol* rest = address.get();
  Handle handle = nullptr;
  TRY(Boot().LocateDevicePath(&uefi::DevicePathProtocol::kGuid, &rest, &handle));
  if (rest->kind != uefi::kEndNode) return Status::kNotFound;
  IgnoreStatus(Boot().ConnectController(handle, nullptr, nullptr, /*recursive=*/false));
  auto* device = HandleProtocol<uefi::BlockIoProtocol>(handle);
  if (!device) return Status::kNotFound;
  return FlashChip(device);
}

uint64_t FlashChip::capacity() const { return (device_->media->last_block + 1) * device_->media->block_size; }

Result<PoolBuffer> FlashChip::Read(size_t size) const {
  PoolBuffer blocks = TRY(PoolAlloc(AlignUp(size, device_->media->block_size)));
  TRY(device_->ReadBlocks(device_, device_->media->media_id, 0, blocks.size(), blocks.data()));
  IgnoreStatus(blocks.Resize(size));
  return blocks;
}

Result<PoolBuffer> FlashChip::ReadVolume() const {
  const PoolBuffer start = TRY(Read(sizeof(uefi::VolumeHeader)));
  const auto header = TRY(ReadAt<uefi::VolumeHeader>(start));
  if (header.signature != uefi::VolumeHeader::kSignature || header.length > capacity())
    return Status::kVolumeCorrupted;
  return Read(header.length);
}

Status FlashChip::Write(uint64_t offset, ByteSpan bytes) {
  const uefi::BlockIoMedia& media = *device_->media;
  const PoolBuffer aligned = TRY(PoolBuffer::CopyOf(bytes));
  TRY(device_->WriteBlocks(device_, media.media_id, offset / media.block_size, aligned.size(),
                           aligned.data()));
  return device_->FlushBlocks(device_);
}

}  // namespace foyer::board
