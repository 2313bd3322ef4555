# Run by ctest as it starts (a test include file): registers one test per
# GoogleTest suite of the executable `exe`, run with `env` set, named for
# the suite and running all of the suite's tests in one process.
# A test executable that is not built yet stands as one failing test.
if(NOT EXISTS "${exe}")
  add_test("${name}_NOT_BUILT" "${exe}")
  return()
endif()
execute_process(COMMAND "${exe}" --gtest_list_tests
                OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "listing the tests of ${exe} failed (${status}):\n${listing}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # Suite lines start in the first column and end their name with a dot;
  # the tests under them are indented.
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    add_test("${suite}" "${exe}" "--gtest_filter=${suite}.*")
    set_tests_properties("${suite}" PROPERTIES ENVIRONMENT "${env}")
  endif()
endforeach()
