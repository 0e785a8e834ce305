# Header-only nlohmann/json and GoogleTest for a cross build, taken from the
# build host's Debian packages.
#
# The host's nlohmann_json package adds /usr/include to the include path,
# which would put glibc's headers in front of the target's own. Only the
# library's own folder is copied into the build tree and used from there.
find_path(HOST_NLOHMANN_JSON_INCLUDE nlohmann/json.hpp
  PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(CROSS_INCLUDE_DIR ${CMAKE_BINARY_DIR}/cross-include)
file(COPY ${HOST_NLOHMANN_JSON_INCLUDE}/nlohmann DESTINATION ${CROSS_INCLUDE_DIR})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${CROSS_INCLUDE_DIR})

# GoogleTest from the sources of Debian's googletest package, built for the
# target like the rest of the project.
if(BUILD_TESTING)
  set(HOST_GOOGLETEST_SOURCE /usr/src/googletest)
  if(NOT EXISTS ${HOST_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest sources not found in ${HOST_GOOGLETEST_SOURCE} (package googletest)")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${HOST_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  add_library(GTest::gtest ALIAS gtest)
  add_library(GTest::gtest_main ALIAS gtest_main)
endif()
