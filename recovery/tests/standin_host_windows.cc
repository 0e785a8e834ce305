#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

#include <cstdio>
#include <stdexcept>

#include "standin_host.h"
#include "wide_text_windows.h"

// Windows has no descriptor table or child list to look at.
int countOpenDescriptors() { return -1; }

std::string openStandardDescriptors() { return "unknown"; }

int countSiblings() { return -1; }

std::filesystem::path ownFolder() {
  std::wstring path(MAX_PATH, L'\0');
  while (true) {
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) throw std::runtime_error("cannot find its own executable");
    if (length < path.size()) {
      path.resize(length);
      return std::filesystem::path(path).parent_path();
    }
    path.resize(path.size() * 2);
  }
}

// The narrow argv holds the arguments in the ANSI code page, which loses
// what that page cannot show; the wide command line has them all.
std::vector<std::string> ownArguments(int, char**) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) throw std::runtime_error("cannot read its own command line");
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(toUtf8(wide[i]));
  LocalFree(wide);
  return args;
}

void useBinaryStandardOutput() {
  std::fflush(stdout);
  _setmode(_fileno(stdout), _O_BINARY);
}

const char* textLineEnd() { return "\r\n"; }
