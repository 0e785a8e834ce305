// Owns one Windows handle, so that every way out of a function closes it.
//
// Needs: a handle this process may close, or none (nullptr or
// INVALID_HANDLE_VALUE, which both mean "none").
// Promises: closed exactly once, by reset() or on destruction.
#pragma once

#include <windows.h>

class Handle {
 public:
  Handle() = default;
  explicit Handle(HANDLE handle) : handle_(handle) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { reset(); }

  HANDLE get() const { return handle_; }
  // For a call that hands back a new handle; the old one is closed first.
  HANDLE* out() {
    reset();
    return &handle_;
  }
  bool valid() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }
  void reset() {
    if (valid()) CloseHandle(handle_);
    handle_ = nullptr;
  }

 private:
  HANDLE handle_ = nullptr;
};
