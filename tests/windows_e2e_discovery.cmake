# Read by ctest in a Windows build (its TEST_INCLUDE_FILES, written by
# windows_leg.cmake): the end-to-end tests come from the Linux test binaries
# themselves, listed when ctest runs, so every test they hold runs against
# the Windows programs however it is declared (TEST, TEST_F, TEST_P,
# TYPED_TEST); only *PosixOnly* ones stay out.
#
# kelvo_add_windows_e2e_tests(<prefix> <host test binary> <cmake> <VARIABLE=value>...)
#
# Adds one test "<prefix>.<suite>.<test>" per test of the binary, so ctest -j
# spreads the slow Wine starts over several processes. Each runs its one test
# with the variables given (the launcher and the programs under test) and
# without the locale variables: the launcher sets the locale Wine needs.
#
# A host binary that does not list its tests within KELVO_LIST_TESTS_TIMEOUT
# seconds (60 unless set) fails the run rather than holding ctest.
function(kelvo_add_windows_e2e_tests prefix host_binary cmake)
  if(NOT EXISTS "${host_binary}")
    message(FATAL_ERROR "${host_binary} not found: build the tests of KELVO_HOST_TEST_DIR first")
  endif()
  if(NOT DEFINED KELVO_LIST_TESTS_TIMEOUT)
    set(KELVO_LIST_TESTS_TIMEOUT 60)
  endif()
  execute_process(COMMAND "${host_binary}" --gtest_list_tests
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status
    TIMEOUT ${KELVO_LIST_TESTS_TIMEOUT})
  # The status is then a text, not a number.
  if(status MATCHES "timeout")
    message(FATAL_ERROR "${host_binary} --gtest_list_tests timed out: no listing within "
                        "${KELVO_LIST_TESTS_TIMEOUT} seconds")
  endif()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${host_binary} --gtest_list_tests failed (${status}): ${errors}")
  endif()
  # The listing is "Suite." lines, each followed by "  Test" lines. Notes such
  # as "  # GetParam() = ..." go first: a parameter's text may hold anything.
  string(REGEX REPLACE "  #[^\n]*" "" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(suite "")
  set(added 0)
  foreach(line IN LISTS lines)
    if(line MATCHES "^  (.+)$")
      set(test "${suite}.${CMAKE_MATCH_1}")
      if(NOT test MATCHES "PosixOnly")
        add_test(${prefix}.${test} "${cmake}" -E env --unset=LC_ALL --unset=LC_CTYPE --unset=LANG
                 ${ARGN} "${host_binary}" "--gtest_filter=${test}")
        # GoogleTest skips these even when named; ctest shows them as disabled.
        if(test MATCHES "(^|[./])DISABLED_")
          set_tests_properties(${prefix}.${test} PROPERTIES DISABLED TRUE)
        endif()
        math(EXPR added "${added} + 1")
      endif()
    elseif(line MATCHES "^(.+)\\.$")
      set(suite "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(added EQUAL 0)
    message(FATAL_ERROR "${host_binary} lists no test to run under Wine")
  endif()
endfunction()
