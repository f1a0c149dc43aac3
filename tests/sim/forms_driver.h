// A driver with forms, for tests: it publishes, updates and withdraws them, keeps their varstores, and lets
// the test answer its callbacks.
//
//   FormsDriver driver;
//   driver.buffers[u"Data"] = {0, 0};
//   IfrBuilder ifr = driver.BeginForms(u"Widget");  // Varstore 1 is "Data".
//   ifr.Form(1, driver.Text(u"Main")).Checkbox({.prompt = driver.Text(u"On"), .id = 1, .varstore = 1}).End();
//   driver.Publish(ifr.Finish());
#pragma once

#include <functional>
#include <map>

#include "platform/support/device_path.h"
#include "tools/forms/ifr_builder.h"

namespace foyer::sim {

class FormsDriver : public uefi::HiiConfigAccessProtocol {
 public:
  struct Call {
    uefi::BrowserAction action;
    uefi::QuestionId question;
    uefi::IfrType type;
    uefi::IfrTypeValue& value;
    uefi::BrowserActionRequest& request;
  };

  // The GUID is that of its form set, its varstores and its device path.
  explicit FormsDriver(const Guid& guid = "0D7E57A1-1111-4222-8333-444455556666"_guid);
  ~FormsDriver();
  FormsDriver(const FormsDriver&) = delete;
  FormsDriver& operator=(const FormsDriver&) = delete;

  const Guid& guid() const { return guid_; }
  Handle device() const { return device_; }
  uefi::HiiHandle hii_handle() const { return hii_handle_; }  // Null unless published.

  // The id of a string of its package.
  uefi::StringId Text(std::u16string_view text);

  // Opens the form set and declares each of `buffers`, with ids from 1 in the order of their names.
  tools::IfrBuilder BeginForms(std::u16string_view title, std::u16string_view help = {});

  // Publishes the forms package, or updates the published one.
  void Publish(ByteSpan forms);
  void Withdraw();

  std::map<std::u16string, Bytes> buffers;
  // A buffer that the driver answers for only under another name, as one does that keeps it in a variable of
  // that name although its forms declare it under the buffer's own.
  std::map<std::u16string, std::u16string> answers_as;
  std::map<std::u16string, std::u16string> named_values;  // As hexadecimal digits.
  // False for one that takes a routed configuration into its form only, as network drivers do, and stores it
  // when an action of the form asks.
  bool keeps_routed = true;
  std::function<Status(Call)> on_callback = [](Call) { return Status::kSuccess; };

 private:
  // The buffer that a configuration string's varstore name stands for; none for a name it does not answer to.
  Bytes* BufferNamed(std::u16string_view name);
  Status ExtractEverything(char16_t** results);
  Status OnExtract(const char16_t* request, const char16_t** progress, char16_t** results);
  Status OnRoute(const char16_t* configuration, const char16_t** progress);
  Status OnCallback(uefi::BrowserAction action, uefi::QuestionId question, uefi::IfrType type, void* value,
                    uefi::BrowserActionRequest* request);

  Guid guid_;
  DevicePath path_;
  Handle device_ = nullptr;
  uefi::HiiHandle hii_handle_ = nullptr;
  std::map<uefi::StringId, std::u16string> texts_;
};

}  // namespace foyer::sim
