# What `cmake --install` copies and how cpack packs it: the two programs in
# bin/, the README and docs/ beside bin/. A .zip for Windows, a .tar.gz
# otherwise, named <name>-<version>-g<short revision>-<system>.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION .)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION docs)

# Read when configuring, which is enough for a name: scripts/package.sh
# configures before every packaging run.
execute_process(
  COMMAND git -C "${PROJECT_SOURCE_DIR}" rev-parse --short=7 HEAD
  OUTPUT_VARIABLE KELVO_SHORT_REVISION
  RESULT_VARIABLE revision_status
  OUTPUT_STRIP_TRAILING_WHITESPACE
  ERROR_QUIET)
if(NOT revision_status EQUAL 0 OR KELVO_SHORT_REVISION STREQUAL "")
  set(KELVO_SHORT_REVISION "unknown")
endif()

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME windows-x64)
else()
  set(CPACK_GENERATOR TGZ)
  string(TOLOWER "${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}" CPACK_SYSTEM_NAME)
endif()
set(CPACK_PACKAGE_NAME kelvo-tools)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME
    "${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-g${KELVO_SHORT_REVISION}-${CPACK_SYSTEM_NAME}")
set(CPACK_STRIP_FILES ON)
include(CPack)
