/*
 * Feeds damaged, missing and shortened device paths to the copying, joining and parsing functions.
 * Copying keeps the nodes before the damage, whereas parsing refuses a path that is cut short.
 */
#include "platform/support/device_path.h"

#include <gtest/gtest.h>

namespace foyer {
namespace {

const Bytes kPciNode = {1, 1, 6, 0, 2, 3};
const Bytes kEndNode = {0x7F, 0xFF, 4, 0};

Bytes Joined(Bytes first, const Bytes& second) {
  first.append_range(second);
  return first;
}

TEST(DevicePath, ACopyOfAPathThatEndsEarlyKeepsTheGoodNodesAndIsTerminated) {
  for (const Bytes& damaged_node : {Bytes{0, 1, 8, 0}, Bytes{1, 1, 0, 0}}) {
    const Bytes bytes = Joined(kPciNode, damaged_node);
    const auto* path = reinterpret_cast<const uefi::DevicePathProtocol*>(bytes.data());
    // The size ends at the 6 bytes of the good node, so neither damaged node is counted.
    EXPECT_EQ(DevicePathSize(path), kPciNode.size());
    const DevicePath twice = JoinDevicePaths(DevicePathCopy(path), DevicePathCopy(path));
    EXPECT_EQ(Bytes(std::from_range, twice.bytes()), Joined(Joined(kPciNode, kPciNode), kEndNode));
  }
  // Two null paths join to an empty path, not to a lone end node.
  EXPECT_TRUE(JoinDevicePaths(DevicePathCopy(nullptr), DevicePathCopy(nullptr)).empty());
}

TEST(DevicePath, ParseRefusesEveryTruncation) {
  const Bytes whole = Joined(kPciNode, kEndNode);
  EXPECT_EQ(DevicePath::Parse(whole)->Find<uefi::PciNode>()->device, 3);
  // Tries sizes 0 to 9, among them 6, where the cut falls exactly between the two nodes.
  for (size_t size = 0; size < whole.size(); ++size)
    EXPECT_FALSE(DevicePath::Parse(ByteSpan(whole).first(size))) << size;
}

}  // namespace
}  // namespace foyer
