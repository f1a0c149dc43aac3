/*
 * Keeps the protocol database as one flat list with an entry for each protocol on a handle. A
 * handle is only a number and exists as long as an entry carries it. Install and Reinstall go
 * through Add, which appends the entry, logs the GUID and signals the matching registrations.
 * Lookups walk the list in order of installation, and a registration keeps its position in that
 * order, so its key yields an interface once.
 */
#include "tests/sim/handles.h"

#include <algorithm>
#include <list>

#include "platform/support/device_path.h"
#include "tests/sim/events.h"
#include "tests/sim/faults.h"
#include "tests/sim/memory.h"

namespace foyer::sim {
namespace {

struct Interface {
  Handle handle;
  Guid guid;
  void* pointer;
  // Position of this installation in `install_log`; it rises along the list.
  size_t serial;
  std::vector<uefi::OpenProtocolInformationEntry> users;
};

struct Registration {
  Guid guid;
  uefi::Event event;
  size_t next_serial = 0;  // Interfaces from before the registration are reported too.
};

// Lists, because callers hold addresses inside their elements: registration keys and the GUIDs
// that ListProtocols returns.
std::list<Interface> interfaces;
std::list<Registration> registrations;
std::vector<Guid> install_log;
uintptr_t last_handle = 0x1000;

Interface* Find(Handle handle, const Guid& guid) {
  const auto found = std::ranges::find_if(
      interfaces, [&](const Interface& it) { return it.handle == handle && it.guid == guid; });
  return found == interfaces.end() ? nullptr : &*found;
}

// Without a key, finds the first interface with the GUID. With one, `guid` is ignored and may be
// null, and the search moves on: for serials 3 and 7, successive calls return 3, then 7, then
// null.
Interface* NextFor(const Guid* guid, void* key) {
  auto* registration = static_cast<Registration*>(key);
  for (Interface& interface : interfaces) {
    if (!registration && interface.guid == *guid) return &interface;
    if (registration && interface.guid == registration->guid &&
        interface.serial >= registration->next_serial) {
      registration->next_serial = interface.serial + 1;
      return &interface;
    }
  }
  return nullptr;
}

template <class T>
Status GiveArray(const std::vector<T>& elements, T** array, size_t* count) {
  *count = elements.size();
  *array = static_cast<T*>(PoolCopy(ElementBytes(elements)));
  return Status::kSuccess;
}

void Add(Handle handle, const Guid& guid, void* pointer) {
  interfaces.push_back({handle, guid, pointer, install_log.size()});
  install_log.push_back(guid);
  // The entry is in place before the signal, so a notified function can find it. Registrations are
  // kept after their events close, hence the check.
  for (const Registration& registration : registrations) {
    if (registration.guid == guid && IsOpen(registration.event))
      IgnoreStatus(Boot().SignalEvent(registration.event));
  }
}

Status EFIAPI Install(Handle* handle, const Guid* guid, uefi::InterfaceType, void* pointer) {
  RequireTpl(uefi::Tpl::kNotify, "InstallProtocolInterface");
  TRY(EnterService("InstallProtocolInterface"));
  if (!*handle) {
    *handle = reinterpret_cast<Handle>(++last_handle);
  } else if (!std::ranges::contains(interfaces, *handle, &Interface::handle) || Find(*handle, *guid)) {
    // A handle that is not null must still have an interface, and may hold each GUID only once.
    return Status::kInvalidParameter;
  }
  Add(*handle, *guid, pointer);
  return Status::kSuccess;
}

Status EFIAPI Uninstall(Handle handle, const Guid* guid, void* pointer) {
  const Interface* found = Find(handle, *guid);
  // Users that still have the interface open do not hold up its removal.
  if (!found || found->pointer != pointer) return Status::kNotFound;
  interfaces.remove_if([&](const Interface& interface) { return &interface == found; });
  return Status::kSuccess;
}

Status EFIAPI Reinstall(Handle handle, const Guid* guid, void* old_pointer, void* pointer) {
  TRY(Uninstall(handle, guid, old_pointer));
  // Add is called directly, since Install would refuse a handle that has just lost its last
  // interface. The new entry has no users and a new serial, so registrations report it again.
  Add(handle, *guid, pointer);
  return Status::kSuccess;
}

Status EFIAPI Open(Handle handle, const Guid* guid, void** pointer, Handle agent, Handle controller,
                   uint32_t attributes) {
  TRY(EnterService("OpenProtocol"));
  Interface* found = Find(handle, *guid);
  if (!found) return handle ? Status::kUnsupported : Status::kInvalidParameter;
  // A test open only asks whether the protocol is there, so `pointer` may be null then.
  if (attributes != uefi::kOpenTestProtocol) *pointer = found->pointer;
  if (agent) found->users.push_back({agent, controller, attributes, 1});
  return Status::kSuccess;
}

Status EFIAPI Get(Handle handle, const Guid* guid, void** pointer) {
  return Open(handle, guid, pointer, nullptr, nullptr, uefi::kOpenByHandleProtocol);
}

// One call drops every entry of this agent and controller, however often they opened the
// interface.
Status EFIAPI Close(Handle handle, const Guid* guid, Handle agent, Handle controller) {
  Interface* found = Find(handle, *guid);
  const auto is_theirs = [&](const auto& user) {
    return user.agent == agent && user.controller == controller;
  };
  return found && std::erase_if(found->users, is_theirs) ? Status::kSuccess : Status::kNotFound;
}

Status EFIAPI ListUsers(Handle handle, const Guid* guid, uefi::OpenProtocolInformationEntry** entries,
                        size_t* count) {
  const Interface* found = Find(handle, *guid);
  return found ? GiveArray(found->users, entries, count) : Status::kNotFound;
}

Status EFIAPI ListProtocols(Handle handle, const Guid*** protocols, size_t* count) {
  std::vector<const Guid*> guids;
  for (const Interface& interface : interfaces) {
    // The array is a copy, but its elements point into the database and are good only until the
    // interface is removed.
    if (interface.handle == handle) guids.push_back(&interface.guid);
  }
  return guids.empty() ? Status::kInvalidParameter : GiveArray(guids, protocols, count);
}

Status EFIAPI Register(const Guid* guid, uefi::Event event, void** key) {
  TRY(EnterService("RegisterProtocolNotify"));
  *key = &registrations.emplace_back(*guid, event);
  return Status::kSuccess;
}

Status EFIAPI Locate(const Guid* guid, void* key, void** pointer) {
  TRY(EnterService("LocateProtocol"));
  const Interface* found = NextFor(guid, key);
  *pointer = found ? found->pointer : nullptr;
  return found ? Status::kSuccess : Status::kNotFound;
}

Status EFIAPI ListHandles(uefi::LocateSearchType type, const Guid* guid, void* key, size_t* count,
                          Handle** handles) {
  TRY(EnterService("LocateHandleBuffer"));
  std::vector<Handle> found;
  if (type == uefi::LocateSearchType::kByRegisterNotify) {
    // Yields one handle a call and moves the key on.
    if (const Interface* next = NextFor(nullptr, key)) found.push_back(next->handle);
  } else {
    // A handle with several interfaces is listed once, and for kAllHandles `guid` is not read.
    for (const Interface& interface : interfaces) {
      const bool wanted = type == uefi::LocateSearchType::kAllHandles || interface.guid == *guid;
      if (wanted && !std::ranges::contains(found, interface.handle)) found.push_back(interface.handle);
    }
  }
  return found.empty() ? Status::kNotFound : GiveArray(found, handles, count);
}

// Finds the handle that has the protocol and the longest device path that `*path` begins with,
// then moves `*path` past the matched nodes. If the wanted path has nodes of 12 and 6 bytes, a
// device with just the first matches 12; one with both wins with 18 and leaves `*path` at the end
// node.
Status EFIAPI LocateDevicePath(const Guid* guid, const uefi::DevicePathProtocol** path, Handle* device) {
  const ByteSpan wanted(reinterpret_cast<const uint8_t*>(*path), DevicePathSize(*path));
  std::optional<size_t> longest;
  for (const Interface& interface : interfaces) {
    const Interface* own =
        interface.guid == *guid ? Find(interface.handle, uefi::DevicePathProtocol::kGuid) : nullptr;
    if (!own) continue;
    const DevicePath own_path = DevicePathCopy(static_cast<const uefi::DevicePathProtocol*>(own->pointer));
    const ByteSpan nodes = own_path.bytes().first(own_path.bytes().size() - sizeof(uefi::DevicePathProtocol));
    // An empty optional compares below any size, so the first match is taken; equal lengths keep
    // the earlier handle.
    if (!std::ranges::starts_with(wanted, nodes) || nodes.size() <= longest) continue;
    longest = nodes.size();
    *device = interface.handle;
  }
  if (!longest) return Status::kNotFound;
  *path = reinterpret_cast<const uefi::DevicePathProtocol*>(wanted.data() + *longest);
  return Status::kSuccess;
}

// Simulated devices come with their drivers already started.
Status EFIAPI Connect(Handle, Handle*, const uefi::DevicePathProtocol*, bool) { return Status::kSuccess; }
Status EFIAPI Disconnect(Handle, Handle, Handle) { return Status::kSuccess; }

}  // namespace

void ProvideProtocolServices(uefi::BootServices& services) {
  services.InstallProtocolInterface = Install;
  services.UninstallProtocolInterface = Uninstall;
  services.ReinstallProtocolInterface = Reinstall;
  services.HandleProtocol = Get;
  services.OpenProtocol = Open;
  services.CloseProtocol = Close;
  services.OpenProtocolInformation = ListUsers;
  services.ProtocolsPerHandle = ListProtocols;
  services.RegisterProtocolNotify = Register;
  services.LocateProtocol = Locate;
  services.LocateHandleBuffer = ListHandles;
  services.LocateDevicePath = LocateDevicePath;
  services.ConnectController = Connect;
  services.DisconnectController = Disconnect;
}

// Counts past installations: removal does not lower the number, and Reinstall raises it.
size_t InstallCount(const Guid& protocol) { return std::ranges::count(install_log, protocol); }

size_t InstalledInterfaceCount() { return interfaces.size(); }

// No pointer is compared and no event is signalled; a handle left without interfaces is gone.
void RemoveProtocol(const Guid& protocol) {
  interfaces.remove_if([&](const Interface& interface) { return interface.guid == protocol; });
}

}  // namespace foyer::sim
