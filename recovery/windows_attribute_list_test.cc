#include "windows_attribute_list.h"

#include <gtest/gtest.h>

#include "windows_handle.h"

namespace {

// Whatever an earlier call left as the thread's last error, the outcome is
// told by the list itself.
TEST(WindowsAttributeListTest, EachOutcomeCarriesItsOwnCode) {
  Handle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  ASSERT_TRUE(event.valid());
  HANDLE handles[] = {event.get()};
  struct Case {
    const char* what;
    std::size_t count;
    DWORD code;
  };
  const Case cases[] = {
      {"nothing to list", 0, ERROR_INVALID_PARAMETER},
      {"one handle", 1, ERROR_SUCCESS},
  };
  for (const Case& c : cases) {
    AttributeList list;
    SetLastError(ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(list.inheritOnly(handles, c.count), c.code) << c.what;
  }
}

}  // namespace
