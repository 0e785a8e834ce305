// A Windows program for the Windows process runner's tests. It shows how a
// child sees its command line, and stands in for a tool found by lookup.
//
//   arg_echo exit CODE ARG...   prints the report below, then exits with
//                               CODE (decimal, up to 4294967295)
//   arg_echo fill COUNT         prints COUNT bytes of a fixed pattern
//
// The report, in UTF-8 with no line-end translation, texts escaped as in
// standin_text.h:
//   self PATH        this executable's full path
//   crt N            the C runtime's count of ARGs, then one "arg TEXT"
//                    line for each
//   shell N          the same, as CommandLineToArgvW splits the command line
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "standin_text.h"
#include "wide_text_windows.h"

namespace {

void printList(const char* source, int count, wchar_t** args) {
  std::printf("%s %d\n", source, count);
  for (int i = 0; i < count; ++i) std::printf("arg %s\n", escapeLine(toUtf8(args[i])).c_str());
}

int fill(unsigned long count) {
  std::string block(65536, '\0');
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>('a' + i % 26);
  while (count > 0) {
    std::size_t part = count < block.size() ? count : block.size();
    std::fwrite(block.data(), 1, part, stdout);
    count -= part;
  }
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  if (argc >= 3 && std::wcscmp(argv[1], L"fill") == 0) {
    return fill(std::wcstoul(argv[2], nullptr, 10));
  }
  if (argc < 3 || std::wcscmp(argv[1], L"exit") != 0) {
    std::fputs("usage: arg_echo exit CODE ARG... | arg_echo fill COUNT\n", stderr);
    return 2;
  }
  const unsigned long code = std::wcstoul(argv[2], nullptr, 10);

  wchar_t self[MAX_PATH * 4];
  DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH * 4);
  std::printf("self %s\n", escapeLine(toUtf8(length > 0 ? self : L"")).c_str());
  printList("crt", argc - 3, argv + 3);
  int count = 0;
  wchar_t** shell = CommandLineToArgvW(GetCommandLineW(), &count);
  if (shell == nullptr || count < 3) return 3;
  printList("shell", count - 3, shell + 3);
  LocalFree(shell);
  std::fflush(stdout);
  ExitProcess(static_cast<UINT>(code));
}
