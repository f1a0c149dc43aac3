#include "update/net/transport/service_child.h"

#include "engine/core/engine_state.h"
#include "platform/support/protocol.h"

namespace foyer {

Status ServiceChildBase::Open(Handle adapter, const Guid& binding, const Guid& protocol) {
  if (!adapter) return Status::kAborted;
  binding_ = HandleProtocol<uefi::ServiceBindingProtocol>(adapter, binding);
  if (!binding_) return Status::kUnsupported;
  adapter_ = adapter;
  child_ = nullptr;
  TRY(binding_->CreateChild(binding_, &child_));
  if (!child_) return Status::kLoadError;

  const Status status =
      Boot().OpenProtocol(child_, &protocol, &interface_, EngineImageHandle, adapter, uefi::kOpenByDriver);
  if (Failed(status)) {
    interface_ = nullptr;
    IgnoreStatus(binding_->DestroyChild(binding_, child_));
  }
  return status;
}

void ServiceChildBase::Destroy(const Guid& protocol) {
  IgnoreStatus(Boot().CloseProtocol(child_, &protocol, EngineImageHandle, adapter_));
  IgnoreStatus(binding_->DestroyChild(binding_, child_));
  interface_ = nullptr;
}

}  // namespace foyer
