# libFuzzer targets (KSTV_FUZZ, clang). A target made with kstv_fuzz_target
# is two things:
# - a suite test that runs it over its seed corpus with a fixed seed and a
#   bounded number of runs, starting from an empty work corpus each time, so
#   the suite gives the same answer for the same code;
# - a part of the `fuzz` target (make fuzz): open-ended fuzzing for
#   KSTV_FUZZ_SECONDS a target, keeping what it learns in
#   <build>/fuzz/<name>/corpus and what fails in <build>/fuzz/<name>/findings.
#   A finding, once fixed, is copied into the seed folder.
# The suite's time-out per input only guards against hangs (a slow input
# would fail or pass with the machine's load); make fuzz looks for slow
# inputs with a short one.
set(KSTV_FUZZ_RUNS 20000 CACHE STRING "Inputs each fuzz target runs in the suite")
set(KSTV_FUZZ_SECONDS 600 CACHE STRING "Seconds each fuzz target runs under make fuzz")
set(KSTV_FUZZ_OPTIONS -rss_limit_mb=1024 -max_len=4096)
# The suite's runs see a fixed machine: memory that defaults to what the
# host has free would change which allocations fail, hence the coverage.
set(KSTV_FUZZ_MACHINE KSTV_DOS_KB=640 KSTV_XMS_KB=65536 KSTV_EMS_PAGES=256)

if(KSTV_FUZZ)
    add_custom_target(fuzz)
endif()

# kstv_fuzz_target(NAME SOURCE SEED_FOLDER [LIBRARIES library...])
function(kstv_fuzz_target name source seeds)
    cmake_parse_arguments(FUZZ "" "" "LIBRARIES" ${ARGN})
    add_executable(${name} ${source})
    kstv_core_target(${name})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${FUZZ_LIBRARIES})

    add_test(NAME ${name}
             COMMAND ${CMAKE_COMMAND} -DFUZZER=$<TARGET_FILE:${name}> -DSEEDS=${seeds}
                     -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${name}-suite -DRUNS=${KSTV_FUZZ_RUNS}
                     "-DOPTIONS=${KSTV_FUZZ_OPTIONS}" -P ${CMAKE_SOURCE_DIR}/cmake/RunFuzzer.cmake)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${KSTV_FUZZ_MACHINE}")

    set(found ${CMAKE_BINARY_DIR}/fuzz/${name})
    add_custom_target(${name}_open_ended
        COMMAND ${CMAKE_COMMAND} -E make_directory ${found}/corpus ${found}/findings
        COMMAND ${name} -max_total_time=${KSTV_FUZZ_SECONDS} -timeout=5 ${KSTV_FUZZ_OPTIONS}
                -artifact_prefix=${found}/findings/ ${found}/corpus ${seeds}
        DEPENDS ${name}
        COMMENT "Fuzzing ${name} for ${KSTV_FUZZ_SECONDS} s; findings in ${found}/findings"
        VERBATIM)
    add_dependencies(fuzz ${name}_open_ended)
endfunction()
