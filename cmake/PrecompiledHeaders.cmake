# Parsing the Windows headers and the class library layer takes most of each
# compile in the Windows folders. They read them precompiled: once for the
# libraries, once more with the test framework for the test programs.

set(SHARED_LIBRARY_HEADERS
  ${CMAKE_SOURCE_DIR}/platform/mfc/include/afxwin.h <algorithm> <memory> <string> <vector>)

if(WIN32)
  add_library(shared_library_headers OBJECT ${CMAKE_SOURCE_DIR}/cmake/precompiled/SharedHeaders.cpp)
  target_include_directories(shared_library_headers PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/platform/mfc/include)
  target_precompile_headers(shared_library_headers PRIVATE ${SHARED_LIBRARY_HEADERS})
  if(MAILMIG_TESTS)
    add_library(shared_test_headers OBJECT ${CMAKE_SOURCE_DIR}/cmake/precompiled/SharedHeaders.cpp)
    target_include_directories(shared_test_headers PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/platform/mfc/include)
    target_link_libraries(shared_test_headers PRIVATE gtest)
    target_precompile_headers(shared_test_headers PRIVATE ${SHARED_LIBRARY_HEADERS} <gtest/gtest.h>)
  endif()
endif()

# use_shared_headers(target LIBRARY|TEST): a target of a Windows folder
# reads the shared headers precompiled.
function(use_shared_headers target kind)
  if(NOT WIN32 OR NOT MAILMIG_WINDOWS_FOLDER)
    return()
  endif()
  if(kind STREQUAL "TEST")
    target_precompile_headers(${target} REUSE_FROM shared_test_headers)
  else()
    target_precompile_headers(${target} REUSE_FROM shared_library_headers)
  endif()
endfunction()
