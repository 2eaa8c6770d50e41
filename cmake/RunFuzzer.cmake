# One fuzz target as a suite test (see KstvFuzz.cmake): a fresh work corpus,
# the seeds, seed 1 and RUNS inputs. Variables: FUZZER, SEEDS, WORK, RUNS,
# OPTIONS. The same inputs then follow on every run: address randomisation
# is off (compared pointers feed the fuzzer's mutations) and the corpus is
# never reloaded on a timer.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND setarch -R ${FUZZER} -seed=1 -runs=${RUNS} -reload=0 -timeout=120 ${OPTIONS}
                        -artifact_prefix=${WORK}/ ${WORK} ${SEEDS}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${FUZZER} failed (${status}); the failing input is in ${WORK}")
endif()
