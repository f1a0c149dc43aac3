// Device paths that are whole by construction.
#pragma once

#include <optional>
#include <string_view>

#include "platform/support/byte_reader.h"
#include "platform/support/services.h"

namespace foyer {

// A node inside a DevicePath, valid as long as the path is unchanged.
struct DevicePathNode {
  uefi::NodeKind kind;
  ByteSpan payload;  // What follows the header.

  // The payload as one of the node structs, when the node is of that kind and long enough.
  template <class Node>
  std::optional<Node> As() const {
    const Result<Node> node = ReadAt<Node>(payload);
    return kind == Node::kKind && node ? std::optional(*node) : std::nullopt;
  }
};

// Holds complete nodes and always ends in an end node.
class DevicePath {
 public:
  // A lone end node.
  DevicePath();

  // From bytes that nobody vouches for, up to the first end node. Fails when a node does not fit or the end
  // is missing.
  static Result<DevicePath> Parse(ByteSpan bytes);

  const uefi::DevicePathProtocol* get() const;
  ByteSpan bytes() const { return bytes_; }
  bool empty() const { return bytes_.size() == sizeof(uefi::DevicePathProtocol); }

  // Every node but the end node.
  std::vector<DevicePathNode> nodes() const&;
  std::vector<DevicePathNode> nodes() const&& = delete;
  bool Contains(uefi::NodeKind kind) const;

  // The first and the last node, when it is of that kind.
  template <class Node>
  std::optional<Node> Front() const {
    return empty() ? std::nullopt : nodes().front().As<Node>();
  }
  template <class Node>
  std::optional<Node> Back() const {
    return empty() ? std::nullopt : nodes().back().As<Node>();
  }

  DevicePath WithoutFirstNode() const;
  DevicePath WithoutLastNode() const;

  // The first node of that kind.
  template <class Node>
  std::optional<Node> Find() const {
    for (const DevicePathNode& node : nodes()) {
      if (auto found = node.As<Node>()) return found;
    }
    return std::nullopt;
  }

  DevicePath& Append(const DevicePathNode& node);

  template <class Node>
    requires requires { Node::kKind; }
  DevicePath& Append(const Node& node) {
    return Append(DevicePathNode{Node::kKind, AsBytes(node)});
  }

  friend bool operator==(const DevicePath&, const DevicePath&) = default;

 private:
  Bytes bytes_;
};

// The size of a path that firmware handed us, with its end node; 0 for null. A node of type 0 or too short
// for its header ends the walk, and only the nodes before it count.
size_t DevicePathSize(const uefi::DevicePathProtocol* path);

// The good nodes of such a path. Null gives an empty path.
DevicePath DevicePathCopy(const uefi::DevicePathProtocol* path);

// The path of a handle; empty when it has none.
DevicePath DevicePathOf(Handle handle);

// The handle with that protocol whose path is the longest start of `path`; null when there is none.
struct LocatedDevice {
  Handle handle = nullptr;
  bool whole_path = false;  // Nothing of the path was left over.
};
LocatedDevice LocateDevice(const Guid& protocol, const DevicePath& path);

DevicePath DevicePathAppendNode(DevicePath path, const DevicePathNode& node);
DevicePath JoinDevicePaths(DevicePath first, const DevicePath& second);

// The path of `device` (which may be null) followed by a file-path node.
DevicePath BuildFileDevicePath(Handle device, std::u16string_view file);

}  // namespace foyer
