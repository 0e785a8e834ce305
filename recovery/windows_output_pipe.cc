#include "windows_output_pipe.h"

#include <algorithm>
#include <string>

namespace {

constexpr DWORD kBufferSize = 65536;

// A name is taken by someone else only by mistake or malice; a few more
// names are tried then, each new.
constexpr int kNameAttempts = 16;

// Empty writes queue no byte, so the count of bytes in the pipe does not
// bound them; a writer left running must not keep the reader busy with them.
constexpr int kEmptyReadsAtMost = 64;

std::wstring nextName() {
  static unsigned long long made = 0;
  return L"\\\\.\\pipe\\rescora-output-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
         std::to_wstring(++made);
}

}  // namespace

DWORD OutputPipe::open() {
  DWORD error = ERROR_SUCCESS;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::wstring name = nextName();
    // The first instance of its name, so no one else's pipe can pose as
    // ours; one instance, so no one else can connect after our write end.
    *readEnd_.out() = CreateNamedPipeW(
        name.c_str(), PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 0,
        kBufferSize, 0, nullptr);
    if (!readEnd_.valid()) {
      error = GetLastError();
      if (error == ERROR_ACCESS_DENIED || error == ERROR_PIPE_BUSY) continue;
      return error;
    }
    // The access an anonymous pipe's write end has.
    *writeEnd_.out() = CreateFileW(name.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES, 0, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (!writeEnd_.valid()) return GetLastError();
    *readDone_.out() = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!readDone_.valid()) return GetLastError();
    return ERROR_SUCCESS;
  }
  return error;
}

void OutputPipe::readWhileRunning(HANDLE process, OutputSink& sink) {
  char buffer[kBufferSize];
  while (true) {
    OVERLAPPED request{};
    request.hEvent = readDone_.get();
    if (!ReadFile(readEnd_.get(), buffer, kBufferSize, nullptr, &request) &&
        GetLastError() != ERROR_IO_PENDING) {
      return;  // every write end is closed: the end of the output
    }
    // The process first, so that its end is seen even while a program it
    // left running keeps every read busy.
    HANDLE waits[] = {process, readDone_.get()};
    DWORD woke = WaitForMultipleObjects(2, waits, FALSE, INFINITE);
    DWORD count = 0;
    if (woke == WAIT_OBJECT_0 + 1) {
      if (!GetOverlappedResult(readEnd_.get(), &request, &count, FALSE)) return;
      // A read of 0 bytes is a child's empty write, not the end.
      if (count > 0) sink.take(std::string_view(buffer, count));
      continue;
    }
    // The child has ended (or cannot be waited for, which must not hold us
    // either). The read keeps what it got before it was cancelled; it must
    // be over before its buffer and request go.
    CancelIoEx(readEnd_.get(), &request);
    if (GetOverlappedResult(readEnd_.get(), &request, &count, TRUE) && count > 0) {
      sink.take(std::string_view(buffer, count));
    }
    readWhatIsThere(buffer, sink);
    return;
  }
}

// Once the child has ended, all it wrote is in the pipe. Only that much is
// read, so a program it left running that writes on cannot hold us; the
// reads never wait, as the bytes are there and no one else reads them.
void OutputPipe::readWhatIsThere(char* buffer, OutputSink& sink) {
  DWORD available = 0;
  if (!PeekNamedPipe(readEnd_.get(), nullptr, 0, nullptr, &available, nullptr)) return;
  int emptyReads = 0;
  while (available > 0) {
    OVERLAPPED request{};
    request.hEvent = readDone_.get();
    DWORD count = 0;
    if ((!ReadFile(readEnd_.get(), buffer, std::min(available, kBufferSize), nullptr, &request) &&
         GetLastError() != ERROR_IO_PENDING) ||
        !GetOverlappedResult(readEnd_.get(), &request, &count, TRUE)) {
      return;
    }
    if (count == 0) {
      if (++emptyReads > kEmptyReadsAtMost) return;
      continue;
    }
    sink.take(std::string_view(buffer, count));
    available -= std::min(available, count);
  }
}
