// An instance of a network protocol on one adapter, with one owner.
#pragma once

#include "platform/support/services.h"
#include "platform/uefi/network.h"

namespace foyer {

class ServiceChildBase {
 public:
  ServiceChildBase(const ServiceChildBase&) = delete;
  ServiceChildBase& operator=(const ServiceChildBase&) = delete;

  explicit operator bool() const { return interface_ != nullptr; }

 protected:
  ServiceChildBase() = default;
  ~ServiceChildBase() = default;

  Status Open(Handle adapter, const Guid& binding, const Guid& protocol);
  void Destroy(const Guid& protocol);

  void* interface_ = nullptr;

 private:
  uefi::ServiceBindingProtocol* binding_ = nullptr;
  Handle adapter_ = nullptr;
  Handle child_ = nullptr;
};

// Declare it after the tokens that it is given: it then takes them back before they are destroyed.
template <class Protocol>
class ServiceChild : public ServiceChildBase {
 public:
  ServiceChild() = default;
  ~ServiceChild() { Close(); }

  Status Open(Handle adapter) {
    return ServiceChildBase::Open(adapter, Protocol::kServiceBindingGuid, Protocol::kGuid);
  }

  void Close() {
    if (!*this) return;
    if constexpr (requires { &Protocol::Cancel; }) {
      IgnoreStatus(get()->Cancel(get(), nullptr));
    } else {
      IgnoreStatus(get()->Stop(get()));
    }
    IgnoreStatus(get()->Configure(get(), nullptr));
    Destroy(Protocol::kGuid);
  }

  Protocol* get() const { return static_cast<Protocol*>(interface_); }
  Protocol* operator->() const { return get(); }
};

}  // namespace foyer
