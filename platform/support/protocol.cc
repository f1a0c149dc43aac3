#include "platform/support/protocol.h"

#include "platform/support/pool.h"

namespace foyer {
namespace {

std::vector<Handle> Search(uefi::LocateSearchType type, const Guid* protocol) {
  size_t count = 0;
  PoolPtr<Handle> handles;
  if (Failed(Boot().LocateHandleBuffer(type, protocol, nullptr, &count, std::out_ptr(handles)))) return {};
  return {handles.get(), handles.get() + count};
}

}  // namespace

bool HasProtocol(Handle handle, const Guid& guid) {
  void* interface = nullptr;
  return handle && Succeeded(Boot().HandleProtocol(handle, &guid, &interface));
}

std::vector<Handle> LocateHandles(const Guid& protocol) {
  return Search(uefi::LocateSearchType::kByProtocol, &protocol);
}

std::vector<Handle> AllHandles() { return Search(uefi::LocateSearchType::kAllHandles, nullptr); }

std::vector<Guid> ProtocolsOn(Handle handle) {
  PoolPtr<const Guid*> found;
  size_t count = 0;
  if (Failed(Boot().ProtocolsPerHandle(handle, std::out_ptr(found), &count))) return {};
  std::vector<Guid> protocols;
  for (const Guid* protocol : std::span(found.get(), count)) protocols.push_back(*protocol);
  return protocols;
}

std::vector<uefi::OpenProtocolInformationEntry> OpenersOf(Handle handle, const Guid& protocol) {
  PoolPtr<uefi::OpenProtocolInformationEntry> entries;
  size_t count = 0;
  if (Failed(Boot().OpenProtocolInformation(handle, &protocol, std::out_ptr(entries), &count))) return {};
  return {entries.get(), entries.get() + count};
}

Status InstallProtocol(Handle& handle, const Guid& guid, void* interface) {
  return Boot().InstallProtocolInterface(&handle, &guid, uefi::InterfaceType::kNative, interface);
}

void SignalProtocolGuid(const Guid& guid) {
  Handle handle = nullptr;
  if (Succeeded(InstallProtocol(handle, guid, nullptr)))
    IgnoreStatus(Boot().UninstallProtocolInterface(handle, &guid, nullptr));
}

}  // namespace foyer
