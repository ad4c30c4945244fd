# Most of a Windows compile is reading the platform and class library headers
# (a toolbar source is four fifths windows.h and friends). The folders built
# only for Windows reuse one precompiled header of them, and the test programs
# of those folders one with GoogleTest's headers too. The portable folders get
# none: their headers are small, and loading a precompiled header costs them
# more than it saves. Sources still include what they use, so each compiles
# without it.
#
# What takes the header compiles without ccache: it hashes the whole header
# (about 300 MB) for every source, so a hit cost as much as compiling and a
# miss twice that.

# use_test_optimization(target): test programs compile at a lower level than
# the code they test, whose run time they spend. Windows ones at -O1, about a
# third less time than the release level; the precompiled header they reuse
# must be made at the same level. Native ones at -O0: under the sanitizers,
# optimising a test source takes three times as long as compiling it.
function(use_test_optimization target)
  if(WIN32)
    target_compile_options(${target} PRIVATE -O1)
  else()
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

if(WIN32)
  set(precompiled_headers
    <afxwin.h> <afxcmn.h> <afxdlgs.h> <afxole.h> <afxpriv.h> <afxtempl.h>
    <commctrl.h> <dwmapi.h> <oleacc.h> <richedit.h> <shlobj.h> <shobjidl.h> <uxtheme.h> <vssym32.h>
    <algorithm> <array> <atomic> <cassert> <cstdarg> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <ctime>
    <functional> <iterator> <list> <map> <memory> <mutex> <new> <set> <stdexcept> <string> <unordered_map> <utility>
    <vector>)

  # A target that only makes the precompiled header the others reuse.
  function(add_precompiled_header name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LIBRARIES" ${ARGN})
    set(source ${CMAKE_BINARY_DIR}/precompiled/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${name} OBJECT ${source})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/platform/mfc/include)
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
  endfunction()

  add_precompiled_header(precompiled_windows HEADERS ${precompiled_headers})
  # Winsock 2 first: test sources that talk to a local peer include it before
  # the system headers, which this header would otherwise bring ahead of it.
  add_precompiled_header(precompiled_windows_tests HEADERS <winsock2.h> ${precompiled_headers} <gtest/gtest.h>
                         LIBRARIES gmock)
  use_test_optimization(precompiled_windows_tests)
endif()

# use_precompiled_header(target [TESTS]): the Windows header, when the target's
# folder is built only for Windows.
function(use_precompiled_header target)
  cmake_parse_arguments(ARG "TESTS" "" "" ${ARGN})
  if(NOT WIN32)
    return()
  endif()
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(windows_folder IN LISTS WINDOWS_FOLDERS)
    if(folder STREQUAL windows_folder OR folder MATCHES "^${windows_folder}/")
      if(ARG_TESTS)
        target_precompile_headers(${target} REUSE_FROM precompiled_windows_tests)
      else()
        target_precompile_headers(${target} REUSE_FROM precompiled_windows)
      endif()
      set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "")
      return()
    endif()
  endforeach()
endfunction()
