// The attribute list that makes a child inherit the listed handles and no
// other inheritable handle of ours (PROC_THREAD_ATTRIBUTE_HANDLE_LIST).
//
// Needs: inheritable handles that stay open until the child has started.
// Promises: every failure comes with its own error code, also one that no
// system call reported (the list could not be made, or nothing to list), so
// a caller never reports a stale GetLastError.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

class AttributeList {
 public:
  AttributeList();
  AttributeList(const AttributeList&) = delete;
  AttributeList& operator=(const AttributeList&) = delete;
  ~AttributeList();

  // ERROR_SUCCESS, or why the child could not be limited to `handles`.
  DWORD inheritOnly(HANDLE* handles, std::size_t count);
  LPPROC_THREAD_ATTRIBUTE_LIST get() const { return list_; }

 private:
  std::vector<char> buffer_;
  LPPROC_THREAD_ATTRIBUTE_LIST list_ = nullptr;
  DWORD initError_ = ERROR_SUCCESS;  // why there is no list
};
