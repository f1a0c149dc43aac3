// Loads and starts images. On the host an image is a line of text that names a function in this process.
#pragma once

#include <functional>
#include <string>

#include "platform/support/device_path.h"
#include "platform/uefi/loaded_image.h"

namespace foyer::sim {

void ProvideImageServices(uefi::BootServices& services);

using ProgramEntry = std::function<Status(Handle image, uefi::SystemTable* system_table)>;

// Gives the bytes of the program's image, to put into a file. `package_list` is its "HII" resource.
Bytes RegisterProgram(const std::string& name, ProgramEntry entry, Bytes package_list = {});

// The names of the programs that were loaded and of those that were started, in order.
inline std::vector<std::string> LoadedPrograms;
inline std::vector<std::string> StartedPrograms;

}  // namespace foyer::sim
