#include "windows_attribute_list.h"

namespace {

// A failed call that left no error of its own still must not pass as
// success, nor report whatever an earlier call left behind.
DWORD errorOfFailedCall() {
  DWORD error = GetLastError();
  return error != ERROR_SUCCESS ? error : ERROR_INVALID_FUNCTION;
}

}  // namespace

AttributeList::AttributeList() {
  SIZE_T size = 0;
  // Fails by design when asked for the size; only a size of 0 is a failure.
  SetLastError(ERROR_SUCCESS);
  InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
  if (size == 0) {
    initError_ = errorOfFailedCall();
    return;
  }
  buffer_.resize(size);
  auto list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(buffer_.data());
  if (!InitializeProcThreadAttributeList(list, 1, 0, &size)) {
    initError_ = errorOfFailedCall();
    return;
  }
  list_ = list;
}

AttributeList::~AttributeList() {
  if (list_ != nullptr) DeleteProcThreadAttributeList(list_);
}

DWORD AttributeList::inheritOnly(HANDLE* handles, std::size_t count) {
  if (list_ == nullptr) return initError_;
  // The system takes no empty handle list; say so before it is asked.
  if (count == 0) return ERROR_INVALID_PARAMETER;
  SetLastError(ERROR_SUCCESS);
  if (!UpdateProcThreadAttribute(list_, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles,
                                 count * sizeof(HANDLE), nullptr, nullptr)) {
    return errorOfFailedCall();
  }
  return ERROR_SUCCESS;
}
