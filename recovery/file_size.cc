#include "file_size.h"

#include <filesystem>
#include <fstream>
#include <system_error>

std::optional<std::uint64_t> fileSize(const std::string& path) {
  // Opening a named pipe would wait for a writer; keep to regular files.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;

  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) return std::nullopt;
  file.seekg(0, std::ios::end);
  std::streamoff end = file.tellg();
  if (end < 0) return std::nullopt;
  return static_cast<std::uint64_t>(end);
}
