#include "platform/support/device_path.h"

#include <algorithm>

#include "platform/support/byte_writer.h"
#include "platform/support/protocol.h"

namespace foyer {
namespace {

using NodeHeader = uefi::DevicePathProtocol;
constexpr NodeHeader kEnd{uefi::kEndNode, sizeof(NodeHeader)};

bool IsDamaged(const NodeHeader& header) {
  return header.kind.type == uefi::NodeType{} || header.length < sizeof(NodeHeader);
}

Result<DevicePathNode> ReadNode(ByteReader& reader) {
  const auto header = TRY(reader.Read<NodeHeader>());
  if (IsDamaged(header)) return Status::kInvalidParameter;
  return DevicePathNode{header.kind, TRY(reader.Take(header.length - sizeof header))};
}

// Reads up to and including the end node, and keeps the nodes before a failure.
Status ReadNodes(ByteSpan bytes, DevicePath& path) {
  for (ByteReader reader(bytes);;) {
    const DevicePathNode node = TRY(ReadNode(reader));
    if (node.kind == uefi::kEndNode) return Status::kSuccess;
    path.Append(node);
  }
}

DevicePath PathOfNodes(std::span<const DevicePathNode> nodes) {
  DevicePath path;
  for (const DevicePathNode& node : nodes) path.Append(node);
  return path;
}

}  // namespace

DevicePath::DevicePath() : bytes_(std::from_range, AsBytes(kEnd)) {}

Result<DevicePath> DevicePath::Parse(ByteSpan bytes) {
  DevicePath path;
  TRY(ReadNodes(bytes, path));
  return path;
}

const uefi::DevicePathProtocol* DevicePath::get() const {
  return reinterpret_cast<const NodeHeader*>(bytes_.data());
}

std::vector<DevicePathNode> DevicePath::nodes() const& {
  std::vector<DevicePathNode> nodes;
  ByteReader reader(bytes().first(bytes_.size() - sizeof kEnd));
  while (const auto node = ReadNode(reader)) nodes.push_back(*node);
  return nodes;
}

bool DevicePath::Contains(uefi::NodeKind kind) const {
  return std::ranges::contains(nodes(), kind, &DevicePathNode::kind);
}

DevicePath DevicePath::WithoutFirstNode() const {
  const std::vector<DevicePathNode> all = nodes();
  return empty() ? *this : PathOfNodes(std::span(all).subspan(1));
}

DevicePath DevicePath::WithoutLastNode() const {
  const std::vector<DevicePathNode> all = nodes();
  return empty() ? *this : PathOfNodes(std::span(all).first(all.size() - 1));
}

DevicePath& DevicePath::Append(const DevicePathNode& node) {
  const ByteSpan payload = node.payload.first(std::min(node.payload.size(), UINT16_MAX - sizeof(NodeHeader)));
  ByteWriter added;
  added.Write(NodeHeader{node.kind, uint16_t(sizeof(NodeHeader) + payload.size())});
  added.Append(payload);
  bytes_.insert_range(bytes_.end() - sizeof kEnd, added.bytes());
  return *this;
}

size_t DevicePathSize(const uefi::DevicePathProtocol* path) {
  size_t size = 0;
  while (path && !IsDamaged(*path)) {
    if (path->kind == uefi::kEndNode) return size + sizeof kEnd;
    size += path->length;
    path = reinterpret_cast<const NodeHeader*>(reinterpret_cast<const uint8_t*>(path) + path->length);
  }
  return size;
}

DevicePath DevicePathCopy(const uefi::DevicePathProtocol* path) {
  DevicePath copy;
  // A damaged path keeps the nodes before the damage.
  IgnoreStatus(ReadNodes({reinterpret_cast<const uint8_t*>(path), DevicePathSize(path)}, copy));
  return copy;
}

DevicePath DevicePathOf(Handle handle) {
  return DevicePathCopy(HandleProtocol<uefi::DevicePathProtocol>(handle));
}

LocatedDevice LocateDevice(const Guid& protocol, const DevicePath& path) {
  const NodeHeader* rest = path.get();
  Handle handle = nullptr;
  if (Failed(Boot().LocateDevicePath(&protocol, &rest, &handle))) return {};
  return {handle, rest->kind == uefi::kEndNode};
}

DevicePath DevicePathAppendNode(DevicePath path, const DevicePathNode& node) {
  path.Append(node);
  return path;
}

DevicePath JoinDevicePaths(DevicePath first, const DevicePath& second) {
  for (const DevicePathNode& node : second.nodes()) first.Append(node);
  return first;
}

DevicePath BuildFileDevicePath(Handle device, std::u16string_view file) {
  ByteWriter name;
  name.WriteText(file);
  return DevicePathAppendNode(DevicePathOf(device), {uefi::kFilePathNode, name.bytes()});
}

}  // namespace foyer
