#include "windows_process_runner.h"

#include <windows.h>

#include <cstdio>
#include <optional>

#include "output_failure.h"
#include "windows_attribute_list.h"
#include "windows_command_line.h"
#include "windows_error_text.h"
#include "windows_handle.h"
#include "windows_output_pipe.h"
#include "windows_search_path.h"
#include "windows_system_text.h"

namespace {

// The longest command line CreateProcessW takes, its terminator included.
constexpr std::size_t kMaxCommandLine = 32767;

std::optional<std::wstring> toWide(const std::string& text) {
  if (text.empty()) return std::wstring();
  int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                   static_cast<int>(text.size()), nullptr, 0);
  if (length <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                      wide.data(), length);
  return wide;
}

// The last error of this thread, about `path`, in words for a user.
std::string lastErrorText(const std::wstring& path) {
  DWORD error = GetLastError();
  return toUtf8(windowsErrorText(windowsSystemMessage(error), path, error));
}

// GetCurrentDirectoryW and GetEnvironmentVariableW both say how much room
// they need when the buffer is too small; nullopt when the value is unset.
template <typename Query>
std::optional<std::wstring> queryText(Query query) {
  std::wstring text(MAX_PATH, L'\0');
  while (true) {
    SetLastError(ERROR_SUCCESS);
    DWORD length = query(static_cast<DWORD>(text.size()), text.data());
    if (length == 0) {
      if (GetLastError() == ERROR_SUCCESS) return std::wstring();
      return std::nullopt;
    }
    if (length < text.size()) {
      text.resize(length);
      return text;
    }
    text.resize(length);
  }
}

std::optional<std::wstring> currentDirectory() {
  return queryText([](DWORD size, wchar_t* buffer) { return GetCurrentDirectoryW(size, buffer); });
}

std::optional<std::wstring> searchPath() {
  return queryText(
      [](DWORD size, wchar_t* buffer) { return GetEnvironmentVariableW(L"PATH", buffer, size); });
}

bool isFile(const std::wstring& path) {
  DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::wstring inDirectory(const std::wstring& directory, const std::wstring& name) {
  if (directory.empty() || directory.back() == L'\\' || directory.back() == L'/') {
    return directory + name;
  }
  return directory + L"\\" + name;
}

std::optional<std::wstring> fullPath(const std::wstring& path) {
  return queryText([&path](DWORD size, wchar_t* buffer) {
    return GetFullPathNameW(path.c_str(), size, buffer, nullptr);
  });
}

// The current directory first, then each entry of PATH in order. The
// system's own searches (CreateProcessW, SearchPathW) would try this
// program's folder before either, so none of them is used.
std::optional<std::wstring> findProgram(const std::wstring& name, const std::wstring& directory,
                                        const std::optional<std::wstring>& path) {
  if (!directory.empty() && isFile(inDirectory(directory, name))) {
    return inDirectory(directory, name);
  }
  if (!path) return std::nullopt;
  for (const std::wstring& folder : windowsSearchPathFolders(*path)) {
    std::wstring candidate = inDirectory(folder, name);
    if (isFile(candidate)) return fullPath(candidate);
  }
  return std::nullopt;
}

// The child's standard handles are our own (or the pipe), duplicated as
// inheritable copies that live only for the start; the handle list then
// keeps every other inheritable handle of ours out of the child.
class ChildHandles {
 public:
  bool add(HANDLE source, HANDLE* target) {
    *target = nullptr;
    if (source == nullptr || source == INVALID_HANDLE_VALUE) return true;
    Handle& copy = copies_[count_];
    HANDLE self = GetCurrentProcess();
    if (!DuplicateHandle(self, source, self, copy.out(), 0, TRUE, DUPLICATE_SAME_ACCESS)) {
      return false;
    }
    *target = copy.get();
    list_[count_++] = copy.get();
    return true;
  }
  HANDLE* list() { return list_; }
  std::size_t count() const { return count_; }
  // Once the child has its own copies.
  void close() {
    for (Handle& copy : copies_) copy.reset();
  }

 private:
  Handle copies_[3];
  HANDLE list_[3] = {};
  std::size_t count_ = 0;
};

ChildEnd notStarted(std::string why) {
  ChildEnd end;
  end.reason = std::move(why);
  return end;
}

// A call about `path` failed with `error`: `doing`, then the reason, which
// names the path once.
ChildEnd failedStart(const std::string& doing, const std::wstring& path, DWORD error) {
  return notStarted(doing + toUtf8(windowsErrorAbout(path, windowsSystemMessage(error), error)));
}

}  // namespace

ChildEnd WindowsProcessRunner::run(const std::string& program,
                                   const std::vector<std::string>& args, OutputSink* capture) {
  std::optional<std::wstring> name = toWide(program);
  if (!name || name->empty()) return notStarted("program name is not valid UTF-8: " + program);
  for (std::size_t i = 0; i < args.size(); ++i) {
    // The command line ends at the first NUL, so the child would get the
    // argument cut short and lose every later one.
    if (args[i].find('\0') != std::string::npos) {
      return notStarted("argument " + std::to_string(i + 1) + " holds a NUL character");
    }
    if (!toWide(args[i])) {
      return notStarted("argument " + std::to_string(i + 1) + " is not valid UTF-8");
    }
  }

  std::wstring directory = currentDirectory().value_or(std::wstring());
  std::optional<std::wstring> path = searchPath();
  std::optional<std::wstring> found = findProgram(*name, directory, path);
  if (!found) {
    return notStarted("not found in the current directory (" + toUtf8(directory) +
                      ") nor along PATH (" + (path ? toUtf8(*path) : std::string("not set")) +
                      ")");
  }

  // Valid UTF-8 pieces joined by ASCII make valid UTF-8 again.
  std::wstring commandLine =
      toWide(windowsCommandLine(toUtf8(*found), args)).value_or(std::wstring());
  if (commandLine.size() + 1 > kMaxCommandLine) {
    return notStarted(toUtf8(*found) + ": its command line would be " +
                      std::to_string(commandLine.size() + 1) +
                      " characters long, more than Windows allows (" +
                      std::to_string(kMaxCommandLine) + ")");
  }

  OutputPipe pipe;
  if (capture != nullptr) {
    DWORD error = pipe.open();
    if (error != ERROR_SUCCESS) return failedStart("cannot prepare the start of ", *found, error);
  }

  STARTUPINFOEXW startup{};
  startup.StartupInfo.cb = sizeof startup;
  startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
  ChildHandles inherited;
  AttributeList attributes;
  DWORD error = ERROR_SUCCESS;
  if (!inherited.add(GetStdHandle(STD_INPUT_HANDLE), &startup.StartupInfo.hStdInput) ||
      !inherited.add(capture != nullptr ? pipe.writeEnd() : GetStdHandle(STD_OUTPUT_HANDLE),
                     &startup.StartupInfo.hStdOutput) ||
      !inherited.add(GetStdHandle(STD_ERROR_HANDLE), &startup.StartupInfo.hStdError)) {
    error = GetLastError();
  } else if (inherited.count() > 0) {
    error = attributes.inheritOnly(inherited.list(), inherited.count());
  }
  if (error != ERROR_SUCCESS) return failedStart("cannot prepare the start of ", *found, error);
  if (inherited.count() > 0) startup.lpAttributeList = attributes.get();

  flushAllOutput();
  PROCESS_INFORMATION child{};
  if (!CreateProcessW(found->c_str(), commandLine.data(), nullptr, nullptr,
                      inherited.count() > 0 ? TRUE : FALSE, EXTENDED_STARTUPINFO_PRESENT,
                      nullptr, nullptr, &startup.StartupInfo, &child)) {
    return failedStart("", *found, GetLastError());
  }
  Handle process(child.hProcess);
  Handle thread(child.hThread);
  thread.reset();

  // Our copies of the child's write end must go before reading, or the end
  // of its output would never be seen.
  pipe.closeWriteEnd();
  inherited.close();
  if (capture != nullptr) pipe.readWhileRunning(process.get(), *capture);

  ChildEnd end;
  DWORD code = 0;
  if (WaitForSingleObject(process.get(), INFINITE) != WAIT_OBJECT_0 ||
      !GetExitCodeProcess(process.get(), &code)) {
    // The child ran but its end cannot be learned; never let that pass as
    // success.
    end.how = ChildEnd::How::kUnknown;
    end.reason = lastErrorText(*found);
    return end;
  }
  end.how = ChildEnd::How::kExited;
  end.code = code;
  return end;
}

std::unique_ptr<ProcessRunner> makeProcessRunner() {
  return std::make_unique<WindowsProcessRunner>();
}
