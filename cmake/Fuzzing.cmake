# Fuzz targets, natively with clang's libFuzzer. With MAILMIG_FUZZ on, all code
# is instrumented for coverage and every target defined by add_fuzz_target is
# built into <build>/fuzz/, with its seed corpus in testdata/fuzz/<name>/.

option(MAILMIG_FUZZ "Build the libFuzzer targets (clang only)" OFF)

if(MAILMIG_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "MAILMIG_FUZZ needs clang: configure with CC=clang CXX=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_custom_target(fuzz_targets)
endif()

# add_fuzz_target(name source... LIBRARIES libs...)
function(add_fuzz_target name)
  if(NOT MAILMIG_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  add_dependencies(fuzz_targets ${name})
endfunction()
