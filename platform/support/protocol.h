// Finding, installing and implementing protocols. A protocol is a struct with a `kGuid`.
#pragma once

#include <vector>

#include "platform/support/services.h"

namespace foyer {

// The lookups give null when the protocol is absent.
template <class Protocol>
Protocol* LocateProtocol(const Guid& guid = Protocol::kGuid) {
  void* interface = nullptr;
  return Failed(Boot().LocateProtocol(&guid, nullptr, &interface)) ? nullptr
                                                                   : static_cast<Protocol*>(interface);
}

template <class Protocol>
Protocol* HandleProtocol(Handle handle, const Guid& guid = Protocol::kGuid) {
  void* interface = nullptr;
  if (!handle || Failed(Boot().HandleProtocol(handle, &guid, &interface))) return nullptr;
  return static_cast<Protocol*>(interface);
}

// Also true for a protocol that is only a mark, with a null interface.
bool HasProtocol(Handle handle, const Guid& guid);

std::vector<Handle> LocateHandles(const Guid& protocol);
std::vector<Handle> AllHandles();
std::vector<Guid> ProtocolsOn(Handle handle);
std::vector<uefi::OpenProtocolInformationEntry> OpenersOf(Handle handle, const Guid& protocol);

// Installs on `handle`, or on a new handle, which it stores, when that is null.
Status InstallProtocol(Handle& handle, const Guid& guid, void* interface);

template <class Protocol>
Status InstallProtocol(Handle& handle, std::type_identity_t<Protocol>* interface) {
  return InstallProtocol(handle, Protocol::kGuid, interface);
}

template <class Protocol>
Status UninstallProtocol(Handle handle, std::type_identity_t<Protocol>* interface) {
  return Boot().UninstallProtocolInterface(handle, &Protocol::kGuid, interface);
}

// Announces a stage to the drivers that registered for `guid`, by installing and at once removing it.
void SignalProtocolGuid(const Guid& guid);

// Fills a protocol slot with a method of the class that derives from the protocol:
//   ReadKey = Thunk<&Keyboard::OnReadKey>::Call;
template <auto Method>
struct Thunk;

template <class Class, class Return, class... Arguments, Return (Class::*Method)(Arguments...)>
struct Thunk<Method> {
  template <class Protocol>
  static Return EFIAPI Call(Protocol* self, Arguments... arguments) {
    return (static_cast<Class*>(self)->*Method)(arguments...);
  }
};

}  // namespace foyer
