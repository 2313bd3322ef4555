# Run by ctest (cmake -P) as the test whole.<area>: the test executable EXE
# run whole, every suite in one process, with GoogleTest's shuffle: the
# suites, and the tests in each, in an order drawn from a seed. A suite that
# leans on what another left, or breaks what another needs, fails here
# though every suite passes alone. The seed is DTV_SHUFFLE_SEED when the
# environment names one (to run an order again), else one that changes from
# run to run; a failed run names it with the command that repeats its order.
# The run is ended after TIMEOUT seconds, with the seed named as well.
if(DEFINED ENV{DTV_SHUFFLE_SEED})
  set(seed "$ENV{DTV_SHUFFLE_SEED}")
else()
  # GoogleTest's seeds run from 1 to 99999 (0 asks it for one of its own).
  string(RANDOM LENGTH 5 ALPHABET 0123456789 digits)
  math(EXPR seed "${digits} % 99999 + 1")
endif()
execute_process(COMMAND "${EXE}" --gtest_shuffle --gtest_random_seed=${seed}
                RESULT_VARIABLE result TIMEOUT ${TIMEOUT})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${EXE}, run whole with its suites shuffled by the seed ${seed}, failed (${result}). "
                      "The same order again: ${EXE} --gtest_shuffle --gtest_random_seed=${seed}, "
                      "or DTV_SHUFFLE_SEED=${seed} before ctest.")
endif()
