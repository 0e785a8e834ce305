#include "file_size.h"

#include <filesystem>
#include <fstream>
#include <system_error>

std::optional<std::uint64_t> fileSize(const std::string& path) {
  // Paths from the command line are UTF-8 on every system; on Windows a
  // plain narrow path would go through a legacy code page instead.
  const std::filesystem::path file = std::filesystem::u8path(path);

  // Opening a named pipe would wait for a writer; keep to regular files.
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;

  std::ifstream stream(file, std::ios::binary);
  if (!stream.is_open()) return std::nullopt;
  stream.seekg(0, std::ios::end);
  std::streamoff end = stream.tellg();
  if (end < 0) return std::nullopt;
  return static_cast<std::uint64_t>(end);
}
