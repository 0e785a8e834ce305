#include "program_lookup.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why the file at `path`, described by `info`, may not be run; empty when
// it may.
std::string whyNotRunnable(const std::string& path, const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return "is a folder";
  if (!S_ISREG(info.st_mode)) return "is not a regular file";
  if (access(path.c_str(), X_OK) != 0) return "is not executable";
  return "";
}

// A relative candidate keeps a directory part so that exec never searches
// for it again.
std::string inDirectory(const std::string& directory, const std::string& name) {
  if (directory.empty()) return "./" + name;
  if (directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

// True when `candidate` may be run; one that is there but may not is
// noted in `lookup`.
bool tryCandidate(const std::string& candidate, ProgramLookup& lookup) {
  struct stat info {};
  if (stat(candidate.c_str(), &info) != 0) return false;
  std::string why = whyNotRunnable(candidate, info);
  if (!why.empty()) {
    lookup.passedOver.push_back(candidate + " " + why);
    return false;
  }
  lookup.path = candidate;
  return true;
}

}  // namespace

ProgramLookup findProgram(const std::string& name, const char* searchPath) {
  ProgramLookup lookup;
  if (tryCandidate(inDirectory("", name), lookup) || searchPath == nullptr) return lookup;

  std::string path(searchPath);
  std::string::size_type start = 0;
  while (true) {
    std::string::size_type end = path.find(':', start);
    std::string directory = path.substr(start, end == std::string::npos ? end : end - start);
    if (tryCandidate(inDirectory(directory, name), lookup) || end == std::string::npos) {
      return lookup;
    }
    start = end + 1;
  }
}
