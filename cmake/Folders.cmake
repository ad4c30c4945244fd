# add_folder_library(name [INTO library] [LIBRARIES libs...] [TEST_LIBRARIES libs...])
#
# One static library per folder: its .cpp files plus those of win32/ or
# posix/ for the platform being built; with INTO, they join that library
# instead. Its tests are tests/*.cpp, plus tests/win32/*.cpp on Windows or
# tests/posix/*.cpp elsewhere, in one test program named <name>_tests.
# Sources are globbed so that adding a class never edits this file.
function(add_folder_library name)
  cmake_parse_arguments(ARG "" "INTO" "LIBRARIES;TEST_LIBRARIES" ${ARGN})
  if(WIN32)
    set(platform win32)
  else()
    set(platform posix)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS *.cpp ${platform}/*.cpp)
  if(NOT sources)
    return()
  endif()
  if(ARG_INTO)
    set(library ${ARG_INTO})
    target_sources(${library} PRIVATE ${sources})
  else()
    set(library ${name})
    add_library(${library} STATIC ${sources})
    target_include_directories(${library} PUBLIC ${CMAKE_SOURCE_DIR})
    use_precompiled_header(${library})
    use_unity_build(${library})
  endif()
  target_link_libraries(${library} PUBLIC ${ARG_LIBRARIES})

  file(GLOB test_sources CONFIGURE_DEPENDS tests/*.cpp tests/${platform}/*.cpp)
  if(test_sources)
    add_unit_test(${name}_tests SOURCES ${test_sources} LIBRARIES ${library} ${ARG_TEST_LIBRARIES})
  endif()
endfunction()
