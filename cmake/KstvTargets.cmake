# Compile settings shared by the project's own targets.

set(KSTV_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
# The suite's own builds (make test) turn warnings into errors; a packager's
# build with another compiler or optimisation level only reports them.
if(KSTV_WARNINGS_AS_ERRORS)
    list(APPEND KSTV_WARNINGS -Werror)
endif()

if(KSTV_SANITIZE)
    set(KSTV_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all
                             -fno-omit-frame-pointer)
    if(KSTV_FUZZ)
        # Coverage for the fuzzers in every core library they reach.
        list(APPEND KSTV_SANITIZER_FLAGS -fsanitize=fuzzer-no-link)
    endif()
endif()

# A library or program of the core: warnings, the sanitizers when asked,
# and includes relative to the project root ("platform/dos_file.h").
function(kstv_core_target target)
    target_compile_options(${target} PRIVATE ${KSTV_WARNINGS})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    if(KSTV_SANITIZE)
        target_compile_options(${target} PRIVATE ${KSTV_SANITIZER_FLAGS})
        target_link_options(${target} PUBLIC ${KSTV_SANITIZER_FLAGS})
    endif()
endfunction()

function(kstv_library target)
    add_library(${target} STATIC ${ARGN})
    kstv_core_target(${target})
endfunction()

# A program that lands in the dist folder under the given file name.
function(kstv_program target output_name)
    add_executable(${target} ${ARGN})
    kstv_core_target(${target})
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${output_name}
                                               RUNTIME_OUTPUT_DIRECTORY ${KSTV_DIST_DIR})
endfunction()

# A loadable part: a small shared object that links only the ABI headers
# (and its own libraries dynamically), exports just its bind function and
# is stripped. Sanitizers stay out of parts so they fit their resource
# entries; their code is tested through the static libraries they share
# with the tests.
function(kstv_part target)
    add_library(${target} MODULE ${ARGN})
    target_compile_options(${target} PRIVATE ${KSTV_WARNINGS} -fvisibility=hidden
                                             -fvisibility-inlines-hidden -Os)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_options(${target} PRIVATE -s -Wl,--as-needed -Wl,-z,defs)
    set_target_properties(${target} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden)
endfunction()

# A GoogleTest program run by CTest.
function(kstv_test target)
    add_executable(${target} ${ARGN})
    kstv_core_target(${target})
    target_link_libraries(${target} PRIVATE GTest::gtest GTest::gtest_main)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "KSTV_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# A static library that goes into loadable parts: part flags, no sanitizers.
function(kstv_part_library target)
    add_library(${target} STATIC ${ARGN})
    target_compile_options(${target} PRIVATE ${KSTV_WARNINGS} -fvisibility=hidden
                                             -fvisibility-inlines-hidden -Os)
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# A resource file made by resbuild from a manifest template. The template
# may use @VARIABLES@ (such as @CMAKE_CURRENT_SOURCE_DIR@) and generator
# expressions (such as $<TARGET_FILE:part>); DEPENDS lists the targets and
# files its entries are made from.
function(kstv_resource_file target output template)
    cmake_parse_arguments(RES "" "" "DEPENDS" ${ARGN})
    get_filename_component(name ${output} NAME)
    set(configured ${CMAKE_CURRENT_BINARY_DIR}/${name}.manifest.in)
    set(generated ${CMAKE_CURRENT_BINARY_DIR}/${name}.manifest)
    configure_file(${template} ${configured} @ONLY)
    file(GENERATE OUTPUT ${generated} INPUT ${configured})
    add_custom_command(OUTPUT ${output}
                       COMMAND resbuild build ${output} ${generated}
                       DEPENDS resbuild ${generated} ${template} ${RES_DEPENDS}
                       COMMENT "Making ${name}")
    add_custom_target(${target} ALL DEPENDS ${output})
endfunction()
