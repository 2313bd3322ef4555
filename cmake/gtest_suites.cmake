# Run by ctest as it starts (a test include file): registers one test per
# GoogleTest suite of the test executable `exe` of tests/`area`, named
# `area`.`suite`, running all of the suite's tests in one process. With
# `short_form` true the suite's test runs only its first test: the sanitizer
# build runs every scenario suite so, in a fraction of the time. With
# `run_alone` true no other test runs beside.
# A test executable that is not built yet stands as one failing test.
if(NOT EXISTS "${exe}")
  add_test("${area}_NOT_BUILT" "${exe}")
  return()
endif()
execute_process(COMMAND "${exe}" --gtest_list_tests
                OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "listing the tests of ${exe} failed (${status}):\n${listing}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
# The suite's test, running the tests the filter names.
function(add_suite_test filter)
  add_test("${area}.${suite}" "${exe}" "--gtest_filter=${filter}")
  set_tests_properties("${area}.${suite}" PROPERTIES RUN_SERIAL ${run_alone})
endfunction()
# Suite lines start in the first column and end their name with a dot; the
# tests under them are indented (a parameterised test's name followed by
# its parameter in a comment).
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    if(NOT short_form)
      add_suite_test("${suite}.*")
    endif()
  elseif(short_form AND suite AND line MATCHES "^  ([A-Za-z0-9_/]+)")
    add_suite_test("${suite}.${CMAKE_MATCH_1}")
    set(suite "")
  endif()
endforeach()
