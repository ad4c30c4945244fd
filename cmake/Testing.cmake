# Unit tests: one executable per folder's tests, run by ctest (under Wine for
# Windows builds), each writing a GoogleTest XML report for the summary line.

enable_testing()

# The 32-bit build is compiled only, never run: it builds no test programs.
option(MAILMIG_TESTS "Build the test programs" ON)

set(TEST_RESULTS_DIR ${CMAKE_BINARY_DIR}/test-results)

# A path as Wine shows it to a test program: the Unix tree is its drive Z:.
function(windows_path_for_tests out path)
  get_filename_component(path "${path}" REALPATH)
  if(WIN32)
    set(path "Z:${path}")
  endif()
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

# A path a test program is compiled with: relative to the folder it runs in,
# its own build folder, so that every checkout compiles the same objects and
# a fresh clone takes them from the compiler cache.
function(path_for_tests out path)
  get_filename_component(path "${path}" REALPATH)
  get_filename_component(from "${CMAKE_CURRENT_BINARY_DIR}" REALPATH)
  file(RELATIVE_PATH path "${from}" "${path}")
  if(path STREQUAL "")
    set(path ".")
  endif()
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

windows_path_for_tests(TEST_RESULTS_PATH ${TEST_RESULTS_DIR})

# GoogleTest is test code too.
foreach(library gtest gmock)
  use_test_optimization(${library})
endforeach()

# add_unit_test(name SOURCES a.cpp b.cpp LIBRARIES lib...)
function(add_unit_test name)
  if(NOT MAILMIG_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} gmock testing_main)
  use_precompiled_header(${name} TESTS)
  use_test_optimization(${name})
  # Sources the folder adds after this stay out of the batches and compile alone.
  use_unity_build(${name})
  path_for_tests(vectors_path ${CMAKE_SOURCE_DIR}/../shared/testvectors)
  path_for_tests(data_path ${CMAKE_SOURCE_DIR}/testdata)
  path_for_tests(source_path ${CMAKE_CURRENT_SOURCE_DIR})
  path_for_tests(output_path ${CMAKE_CURRENT_BINARY_DIR})
  target_compile_definitions(${name} PRIVATE
    TESTVECTORS_DIR="${vectors_path}"
    TESTDATA_DIR="${data_path}"
    TEST_SOURCE_DIR="${source_path}"
    TEST_OUTPUT_DIR="${output_path}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "GTEST_OUTPUT=xml:${TEST_RESULTS_PATH}/${name}.xml"
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    TIMEOUT 1200)
endfunction()

# add_unit_test_run(name PROGRAM test FILTER pattern [WORKING_DIRECTORY dir] [ENVIRONMENT var=value...])
# Runs some of a test program's cases once more, or on their own, as another
# ctest entry with its own report; the entry takes the program's resource locks
# and, where it has one, a Wine desktop of its own as the program does. It
# starts in the program's folder unless another is given.
function(add_unit_test_run name)
  cmake_parse_arguments(ARG "" "PROGRAM;FILTER;WORKING_DIRECTORY" "ENVIRONMENT" ${ARGN})
  if(NOT TARGET ${ARG_PROGRAM})
    return()
  endif()
  if(NOT ARG_WORKING_DIRECTORY)
    set(ARG_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  add_test(NAME ${name} COMMAND ${ARG_PROGRAM} --gtest_filter=${ARG_FILTER})
  get_test_property(${ARG_PROGRAM} RESOURCE_LOCK locks)
  get_test_property(${ARG_PROGRAM} RESOURCE_GROUPS groups)
  set(environment ${ARG_ENVIRONMENT} "GTEST_OUTPUT=xml:${TEST_RESULTS_PATH}/${name}.xml")
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${environment}"
    WORKING_DIRECTORY ${ARG_WORKING_DIRECTORY}
    TIMEOUT 1200)
  if(locks)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${locks}")
  endif()
  if(groups)
    set_tests_properties(${name} PROPERTIES RESOURCE_GROUPS "${groups}")
  endif()
endfunction()
