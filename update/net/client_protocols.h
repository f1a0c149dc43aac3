// The network client's five protocols. While the update is connected they sit on a handle of their own, and
// the update reaches every part of the client through these tables. The sessions they hand out are opaque.
#pragma once

#include "platform/uefi/guid.h"
#include "platform/uefi/network.h"

namespace foyer {

class PppoeContext;
class HttpSession;
struct IdxRecord;
struct PppoeConfig;
struct ZevoDnsSession;
struct ZevoHttpSession;

// EFI_IP4_IPCONFIG_DATA: the addresses that a link gives the sessions that run over it.
struct CableResult {
  uefi::Ipv4Address StationAddress;
  uefi::Ipv4Address SubnetMask;
  uint32_t RouteTableSize;
  uefi::Ip4Route* RouteTable;
};
static_assert(offsetof(CableResult, RouteTableSize) == 8 && offsetof(CableResult, RouteTable) == 16);
static_assert(sizeof(CableResult) == 24);

// The handle lists that the DeviceHandle slots give are the caller's to free with FreePool.

// DHCP on an adapter. The result's route table stays valid until Stop.
struct ZevoCableProtocol {
  static constexpr uefi::Guid kGuid = "5E4A1D2C-7B8F-4C3D-9A61-2F0E8B7C4D15"_guid;

  uefi::Handle ImageHandle;
  uefi::Status(EFIAPI* DeviceHandle)(ZevoCableProtocol* self, size_t* count, uefi::Handle** handles);
  uefi::Status(EFIAPI* Start)(ZevoCableProtocol* self, uefi::Handle controller, CableResult* result);
  uefi::Status(EFIAPI* Stop)(ZevoCableProtocol* self);
};
static_assert(offsetof(ZevoCableProtocol, Start) == 16 && sizeof(ZevoCableProtocol) == 32);

// PPPoE and PPP up to an IPv4 link. A context lives until Stop.
struct ZevoPppoeProtocol {
  static constexpr uefi::Guid kGuid = "22F737C9-F55B-4DAF-AC4E-D75EB60FE65A"_guid;

  uefi::Handle ImageHandle;
  uefi::Handle Handle;
  uefi::Status(EFIAPI* DeviceHandle)(ZevoPppoeProtocol* self, size_t* count, uefi::Handle** handles);
  uefi::Status(EFIAPI* PPPOEInit)(ZevoPppoeProtocol* self, uefi::Handle controller, PppoeContext** context,
                                  const PppoeConfig* config);
  uefi::Status(EFIAPI* Discovery)(ZevoPppoeProtocol* self, PppoeContext* context);
  // The DNS server is 0.0.0.0 when the peer named none.
  uefi::Status(EFIAPI* Session)(ZevoPppoeProtocol* self, PppoeContext* context, uefi::Ipv4Address* local,
                                uefi::Ipv4Address* dns_server);
  uefi::Status(EFIAPI* Stop)(ZevoPppoeProtocol* self, PppoeContext* context);
};
static_assert(offsetof(ZevoPppoeProtocol, DeviceHandle) == 16 && offsetof(ZevoPppoeProtocol, Stop) == 48);

// Name lookups. A session asks one DNS server one question: GetIPbyName and GetIdxIPbyName end it.
struct ZevoDnsProtocol {
  static constexpr uefi::Guid kGuid = "8C3F6B12-4E7A-4D90-B5C2-61D9A0E47F38"_guid;

  uefi::Handle ImageHandle;
  uefi::Handle Handle;
  uefi::Status(EFIAPI* DNSDeviceHandle)(ZevoDnsProtocol* self, size_t* count, uefi::Handle** handles);
  uefi::Status(EFIAPI* DNSInit)(ZevoDnsProtocol* self, ZevoDnsSession** session,
                                const uefi::Ipv4Address* local, const uefi::Ipv4Address* subnet_mask,
                                const uefi::Ipv4Address* dns_server);
  // Without a configuration the session has no route.
  uefi::Status(EFIAPI* DNSConnect)(ZevoDnsProtocol* self, uefi::Handle device, const CableResult* config,
                                   ZevoDnsSession* session);
  uefi::Status(EFIAPI* GetIPbyName)(ZevoDnsProtocol* self, ZevoDnsSession* session, const char* host,
                                    uefi::Ipv4Address* found);
  uefi::Status(EFIAPI* GetIdxIPbyName)(ZevoDnsProtocol* self, ZevoDnsSession* session,
                                       uefi::Ipv4Address* found);
};
static_assert(offsetof(ZevoDnsProtocol, DNSDeviceHandle) == 16 &&
              offsetof(ZevoDnsProtocol, GetIdxIPbyName) == 48);

// HTTP to the update server. A session lives until the protocol is uninstalled.
struct ZevoHttpProtocol {
  static constexpr uefi::Guid kGuid = "B71E2A94-0D63-4F5B-8E27-C4A19D3F6E02"_guid;

  uefi::Handle ImageHandle;
  uefi::Handle Handle;
  void* Reserved1;
  uefi::Status(EFIAPI* DeviceHandle)(ZevoHttpProtocol* self, size_t* count, uefi::Handle** handles);
  // Always succeeds; writes the address only for valid text.
  uefi::Status(EFIAPI* ParseIpv4)(const char16_t* text, uefi::Ipv4Address* address);
  uefi::Status(EFIAPI* HTTPInit)(ZevoHttpProtocol* self, ZevoHttpSession** session,
                                 const uefi::Ipv4Address* local, const uefi::Ipv4Address* subnet_mask,
                                 const uefi::Ipv4Address* server, const char* host);
  uefi::Status(EFIAPI* HTTPConnect)(ZevoHttpProtocol* self, uefi::Handle device, const CableResult* config,
                                    ZevoHttpSession* session);
  // The newest entry stays in the session; null for an index without one.
  uefi::Status(EFIAPI* GetIdx)(ZevoHttpProtocol* self, ZevoHttpSession* session, const char* path,
                               const IdxRecord** newest);
  void* Reserved2;
  uefi::Status(EFIAPI* Disconnect)(ZevoHttpProtocol* self, ZevoHttpSession* session);
};
static_assert(offsetof(ZevoHttpProtocol, DeviceHandle) == 24 && offsetof(ZevoHttpProtocol, Disconnect) == 72);

// The download of an image over the connected HTTP session, to which Session points.
struct ZevoDownloadProtocol {
  static constexpr uefi::Guid kGuid = "4D9B7E03-A2C6-41F8-9B5D-E7038C26A1F4"_guid;

  ZevoHttpSession* Session;
  // The image is the caller's to free with FreePool.
  uefi::Status(EFIAPI* DownloadFile)(ZevoDownloadProtocol* self, const char* path, uint8_t unzip,
                                     uint8_t copy_to_usb, void** image, size_t* size);
  // Both are 0 outside a transfer.
  uefi::Status(EFIAPI* GetProgress)(ZevoDownloadProtocol* self, uint64_t* expected, uint64_t* received);
};
static_assert(offsetof(ZevoDownloadProtocol, GetProgress) == 16 && sizeof(ZevoDownloadProtocol) == 24);

}  // namespace foyer
