#pragma once
// Reading a whole file that came from outside the program: only a regular file is read
// (a FIFO or a device would hang the reader or never end), and only up to a size, so that
// a wrong path costs neither the memory nor the thread that reads it.
#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/core/Result.h"

namespace bistro::platform {

// The file's bytes, or an error that says why they were not read (the caller names the
// file). A file that grows while it is read is held to the same bound.
Result<std::string> ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace bistro::platform
