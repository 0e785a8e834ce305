#include "program_lookup.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isExecutableFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         access(path.c_str(), X_OK) == 0;
}

// A relative candidate keeps a directory part so that exec never searches
// for it again.
std::string inDirectory(const std::string& directory, const std::string& name) {
  if (directory.empty()) return "./" + name;
  if (directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

}  // namespace

std::optional<std::string> findProgram(const std::string& name, const char* searchPath) {
  std::string candidate = inDirectory("", name);
  if (isExecutableFile(candidate)) return candidate;
  if (searchPath == nullptr) return std::nullopt;

  std::string path(searchPath);
  std::string::size_type start = 0;
  while (true) {
    std::string::size_type end = path.find(':', start);
    std::string directory = path.substr(start, end == std::string::npos ? end : end - start);
    candidate = inDirectory(directory, name);
    if (isExecutableFile(candidate)) return candidate;
    if (end == std::string::npos) return std::nullopt;
    start = end + 1;
  }
}
