# Most of a compile is reading the same platform and standard headers. Each
# library and test program reuses one precompiled header of them, made once per
# kind of code: the standard library for the portable folders, the Windows and
# class library headers too for the folders built only for Windows, and each
# of the two with GoogleTest's headers for the test programs. Sources still
# include what they use, so each compiles without it.

set(standard_headers
  <algorithm> <array> <atomic> <cassert> <cstdarg> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <ctime>
  <functional> <iterator> <list> <map> <memory> <mutex> <new> <set> <stdexcept> <string> <unordered_map> <utility>
  <vector>)
set(test_headers <gtest/gtest.h> <gmock/gmock.h>)

# A target that only makes the precompiled header the others reuse.
function(add_precompiled_header name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBRARIES" ${ARGN})
  set(source ${CMAKE_BINARY_DIR}/precompiled/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "")
  add_library(${name} OBJECT ${source})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

add_precompiled_header(precompiled_portable HEADERS ${standard_headers})
add_precompiled_header(precompiled_portable_tests HEADERS ${standard_headers} ${test_headers} LIBRARIES gmock)
if(WIN32)
  set(windows_headers
    <afxwin.h> <afxcmn.h> <afxdlgs.h> <afxole.h> <afxpriv.h> <afxtempl.h>
    <commctrl.h> <dwmapi.h> <oleacc.h> <richedit.h> <shlobj.h> <shobjidl.h> <uxtheme.h> <vssym32.h>)
  set(mfc_include ${CMAKE_SOURCE_DIR}/platform/mfc/include)
  add_precompiled_header(precompiled_windows HEADERS ${windows_headers} ${standard_headers})
  target_include_directories(precompiled_windows PRIVATE ${CMAKE_SOURCE_DIR} ${mfc_include})
  add_precompiled_header(precompiled_windows_tests HEADERS ${windows_headers} ${standard_headers} ${test_headers}
                         LIBRARIES gmock)
  target_include_directories(precompiled_windows_tests PRIVATE ${CMAKE_SOURCE_DIR} ${mfc_include})
endif()

# use_precompiled_header(target [TESTS]): the header of the target's folder's kind.
function(use_precompiled_header target)
  cmake_parse_arguments(ARG "TESTS" "" "" ${ARGN})
  set(kind portable)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(windows_folder IN LISTS WINDOWS_FOLDERS)
    if(WIN32 AND (folder STREQUAL windows_folder OR folder MATCHES "^${windows_folder}/"))
      set(kind windows)
    endif()
  endforeach()
  if(ARG_TESTS)
    set(kind ${kind}_tests)
  endif()
  target_precompile_headers(${target} REUSE_FROM precompiled_${kind})
endfunction()
