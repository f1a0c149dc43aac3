#include "platform/library_call.h"

#include "platform/firmware/interrupts.h"
#include "platform/hardware.h"
#include "platform/support/services.h"

namespace foyer {
namespace {

constexpr uint32_t kFsBaseMsr = 0xC0000100;

int depth;
uefi::Tpl outer_tpl;
uint64_t outer_fs_base;
uint64_t thread_block[16];  // Holds the stack canary.

}  // namespace

void MaskAgainInsideLibraryCall() {
  if (depth > 0) asm volatile("cli" ::: "memory");
}

LibraryCall::LibraryCall() {
  if (depth > 0) {
    ++depth;
    return;
  }
  outer_tpl = Boot().RaiseTpl(uefi::Tpl::kNotify);
  depth = 1;
  MaskAgainInsideLibraryCall();
  outer_fs_base = hardware::ReadMsr(kFsBaseMsr);
  hardware::WriteMsr(kFsBaseMsr, reinterpret_cast<uint64_t>(thread_block));
}

LibraryCall::~LibraryCall() {
  if (--depth > 0) return;
  hardware::WriteMsr(kFsBaseMsr, outer_fs_base);
  Boot().RestoreTpl(outer_tpl);
}

}  // namespace foyer
