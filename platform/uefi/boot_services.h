// The boot services table.
#pragma once

#include "platform/uefi/base.h"
#include "platform/uefi/device_path.h"

namespace uefi {

inline constexpr size_t kPageSize = 4096;

enum class AllocateType : uint32_t { kAnyPages, kMaxAddress, kAddress };
enum class MemoryType : uint32_t {
  kReserved,
  kLoaderCode,
  kLoaderData,
  kBootServicesCode,
  kBootServicesData,
  kRuntimeServicesCode,
  kRuntimeServicesData,
  kConventional,
  kUnusable,
  kAcpiReclaim,
  kAcpiNvs,
};

struct MemoryDescriptor {
  MemoryType type;
  PhysicalAddress physical_start;
  uint64_t virtual_start;
  uint64_t number_of_pages;
  uint64_t attribute;
};
static_assert(sizeof(MemoryDescriptor) == 40);

inline constexpr uint32_t kEventTimer = 0x80000000;
inline constexpr uint32_t kEventNotifyWait = 0x100;
inline constexpr uint32_t kEventNotifySignal = 0x200;
using EventNotify = void(EFIAPI*)(Event event, void* context);
enum class TimerDelay : uint32_t { kCancel, kPeriodic, kRelative };

inline constexpr Guid kExitBootServicesGroupGuid = "27ABF055-B1B8-4C26-8048-748F37BAA2DF"_guid;
inline constexpr Guid kReadyToBootGroupGuid = "7CE88FB3-4BD7-4679-87A8-A8D8DEE50D2B"_guid;

enum class InterfaceType : uint32_t { kNative };
enum class LocateSearchType : uint32_t { kAllHandles, kByRegisterNotify, kByProtocol };

inline constexpr uint32_t kOpenByHandleProtocol = 0x01;
inline constexpr uint32_t kOpenGetProtocol = 0x02;
inline constexpr uint32_t kOpenTestProtocol = 0x04;
inline constexpr uint32_t kOpenByChildController = 0x08;
inline constexpr uint32_t kOpenByDriver = 0x10;
inline constexpr uint32_t kOpenExclusive = 0x20;

struct OpenProtocolInformationEntry {
  Handle agent;
  Handle controller;
  uint32_t attributes;
  uint32_t open_count;
};

struct BootServices {
  TableHeader header;
  Tpl(EFIAPI* RaiseTpl)(Tpl level);
  void(EFIAPI* RestoreTpl)(Tpl level);
  Status(EFIAPI* AllocatePages)(AllocateType, MemoryType, size_t pages, PhysicalAddress* memory);
  Status(EFIAPI* FreePages)(PhysicalAddress memory, size_t pages);
  Status(EFIAPI* GetMemoryMap)(size_t* size, MemoryDescriptor* map, size_t* key, size_t* descriptor_size,
                               uint32_t* version);
  Status(EFIAPI* AllocatePool)(MemoryType, size_t size, void** buffer);
  Status(EFIAPI* FreePool)(void* buffer);
  Status(EFIAPI* CreateEvent)(uint32_t type, Tpl, EventNotify, void* context, Event* event);
  Status(EFIAPI* SetTimer)(Event, TimerDelay, uint64_t hundred_nanoseconds);
  Status(EFIAPI* WaitForEvent)(size_t count, const Event* events, size_t* index);
  Status(EFIAPI* SignalEvent)(Event);
  Status(EFIAPI* CloseEvent)(Event);
  Status(EFIAPI* CheckEvent)(Event);
  Status(EFIAPI* InstallProtocolInterface)(Handle* handle, const Guid*, InterfaceType, void* interface);
  Status(EFIAPI* ReinstallProtocolInterface)(Handle, const Guid*, void* old_interface, void* interface);
  Status(EFIAPI* UninstallProtocolInterface)(Handle, const Guid*, void* interface);
  Status(EFIAPI* HandleProtocol)(Handle, const Guid*, void** interface);
  void* reserved;
  Status(EFIAPI* RegisterProtocolNotify)(const Guid*, Event, void** registration);
  void* LocateHandle;
  Status(EFIAPI* LocateDevicePath)(const Guid*, const DevicePathProtocol** path, Handle* device);
  Status(EFIAPI* InstallConfigurationTable)(const Guid*, void* table);
  Status(EFIAPI* LoadImage)(bool boot_policy, Handle parent, const DevicePathProtocol* path,
                            const void* source, size_t source_size, Handle* image);
  Status(EFIAPI* StartImage)(Handle image, size_t* exit_data_size, char16_t** exit_data);
  void* Exit;
  Status(EFIAPI* UnloadImage)(Handle image);
  void* ExitBootServices;
  void* GetNextMonotonicCount;
  Status(EFIAPI* Stall)(size_t microseconds);
  Status(EFIAPI* SetWatchdogTimer)(size_t seconds, uint64_t code, size_t data_size, const char16_t* data);
  Status(EFIAPI* ConnectController)(Handle controller, Handle* drivers, const DevicePathProtocol* remaining,
                                    bool recursive);
  Status(EFIAPI* DisconnectController)(Handle controller, Handle driver, Handle child);
  Status(EFIAPI* OpenProtocol)(Handle, const Guid*, void** interface, Handle agent, Handle controller,
                               uint32_t attributes);
  Status(EFIAPI* CloseProtocol)(Handle, const Guid*, Handle agent, Handle controller);
  Status(EFIAPI* OpenProtocolInformation)(Handle, const Guid*, OpenProtocolInformationEntry** entries,
                                          size_t* count);
  Status(EFIAPI* ProtocolsPerHandle)(Handle, const Guid*** protocols, size_t* count);
  Status(EFIAPI* LocateHandleBuffer)(LocateSearchType, const Guid*, void* key, size_t* count,
                                     Handle** handles);
  Status(EFIAPI* LocateProtocol)(const Guid*, void* registration, void** interface);
  void* InstallMultipleProtocolInterfaces;
  void* UninstallMultipleProtocolInterfaces;
  Status(EFIAPI* CalculateCrc32)(const void* data, size_t size, uint32_t* crc32);
  void* CopyMem;
  void* SetMem;
  Status(EFIAPI* CreateEventEx)(uint32_t type, Tpl, EventNotify, void* context, const Guid* group,
                                Event* event);
};
static_assert(offsetof(BootServices, HandleProtocol) == 152);
static_assert(offsetof(BootServices, Stall) == 248);
static_assert(sizeof(BootServices) == 376);

}  // namespace uefi
