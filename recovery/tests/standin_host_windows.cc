/*
 * Gives the same answers on Windows: the descriptor and sibling counts are unknown, while the
 * executable path and the arguments come from the wide API as UTF-8. Standard output is switched
 * to binary mode so that bytes pass through untranslated. Helpers are new processes of this
 * executable, and they are handed only the null device and a duplicate of standard output.
 */
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

#include <cstdio>
#include <stdexcept>

#include "../windows_attribute_list.h"
#include "../windows_handle.h"
#include "standin_host.h"
#include "wide_text_windows.h"

// Windows has no descriptor table or child list to look at.
int countOpenDescriptors() { return -1; }

std::string openStandardDescriptors() { return "unknown"; }

int countSiblings() { return -1; }

namespace {

std::wstring ownExecutable() {
  std::wstring path(MAX_PATH, L'\0');
  while (true) {
    // When the path does not fit, the call truncates it and returns the buffer size, so the buffer
    // doubles (260, then 520) and the call is retried.
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) throw std::runtime_error("cannot find its own executable");
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

std::filesystem::path ownFolder() { return std::filesystem::path(ownExecutable()).parent_path(); }

// The narrow argv holds the arguments in the ANSI code page, which loses
// what that page cannot show; the wide command line has them all.
std::vector<std::string> ownArguments(int, char**) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) throw std::runtime_error("cannot read its own command line");
  std::vector<std::string> args;
  // Index 0 is the program name, which is skipped to match what ownArguments returns on POSIX.
  for (int i = 1; i < count; ++i) args.push_back(toUtf8(wide[i]));
  // The array from CommandLineToArgvW must be released with LocalFree.
  LocalFree(wide);
  return args;
}

void useBinaryStandardOutput() {
  // Flushed first so that nothing already buffered is written after the mode changes.
  std::fflush(stdout);
  _setmode(_fileno(stdout), _O_BINARY);
}

const char* textLineEnd() { return "\r\n"; }

bool startHelper(int (*)(const std::vector<std::string>& args),
                 const std::vector<std::string>& args) {
  const std::wstring program = ownExecutable();
  std::wstring commandLine = L"\"" + program + L"\"";
  // Each char is widened one to one, which is only right for the ASCII that the header requires of
  // args.
  for (const std::string& arg : args) commandLine += L" " + std::wstring(arg.begin(), arg.end());

  // Handles made with these attributes can be inherited, so the child can receive the null device.
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  Handle null(CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
  Handle output;
  HANDLE self = GetCurrentProcess();
  // A duplicate of standard output is made inheritable, and this process's own handle is left
  // unchanged.
  if (!null.valid() || !DuplicateHandle(self, GetStdHandle(STD_OUTPUT_HANDLE), self, output.out(),
                                        0, TRUE, DUPLICATE_SAME_ACCESS)) {
    return false;
  }
  // Only these two, not every inheritable handle this process holds.
  HANDLE inherited[] = {null.get(), output.get()};
  AttributeList attributes;
  // When the list cannot be set up, false is returned before any process starts.
  if (attributes.inheritOnly(inherited, 2) != ERROR_SUCCESS) return false;
  STARTUPINFOEXW startup{};
  startup.StartupInfo.cb = sizeof startup;
  startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
  startup.StartupInfo.hStdInput = null.get();
  startup.StartupInfo.hStdOutput = output.get();
  startup.StartupInfo.hStdError = null.get();
  startup.lpAttributeList = attributes.get();
  PROCESS_INFORMATION child{};
  // Inheritance must be switched on for the listed handles to reach the child at all.
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                      EXTENDED_STARTUPINFO_PRESENT, nullptr, nullptr, &startup.StartupInfo,
                      &child)) {
    return false;
  }
  // The helper runs on without being waited on; closing these handles only drops this process's
  // references to it.
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
  return true;
}

void pauseOneSecond() { Sleep(1000); }
