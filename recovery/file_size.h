// Takes the length of an image file by opening it and seeking to its end.
//
// Promises: no size for a path that cannot be opened, or that names no
// regular file (a directory, a pipe, a device), so that no such path can
// stall the run or pass for an image.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

std::optional<std::uint64_t> fileSize(const std::string& path);
