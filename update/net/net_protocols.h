// The network client's protocols, installed on a new handle for as long as one connection lasts.
#pragma once

#include <memory>

#include "platform/support/result.h"
#include "update/net/client_protocols.h"

namespace foyer {

// Destroying it ends every session made through the protocols, then removes them.
class NetProtocols {
 public:
  // Installs the five and opens each as the update's own.
  static Result<std::unique_ptr<NetProtocols>> NetOpenProtocols();
  ~NetProtocols();
  NetProtocols(const NetProtocols&) = delete;
  NetProtocols& operator=(const NetProtocols&) = delete;

  ZevoCableProtocol* cable = nullptr;
  ZevoPppoeProtocol* pppoe = nullptr;
  ZevoDnsProtocol* dns = nullptr;
  ZevoHttpProtocol* http = nullptr;
  ZevoDownloadProtocol* download = nullptr;

  // The session behind a handle that HTTPInit gave.
  HttpSession* HttpOf(ZevoHttpSession* session) const;

 private:
  struct Services;

  explicit NetProtocols(std::unique_ptr<Services> services);
  Status Install();
  Status Open();

  std::unique_ptr<Services> services_;
  uefi::Handle handle_ = nullptr;
};

}  // namespace foyer
