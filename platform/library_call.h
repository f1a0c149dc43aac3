// The scope in which prebuilt libraries may run.
#pragma once

namespace foyer {

// Prebuilt archives use the red zone and read a stack canary through FS, while the firmware's timer
// interrupts land on the caller's stack. Every call into one, destructors included, goes inside this scope:
// it raises the TPL to kNotify, masks interrupts and sets the FS base. Scopes nest. Keep them short, and call
// no service in them but the allocator.
class LibraryCall {
 public:
  LibraryCall();
  ~LibraryCall();
  LibraryCall(const LibraryCall&) = delete;
  LibraryCall& operator=(const LibraryCall&) = delete;
};

}  // namespace foyer
