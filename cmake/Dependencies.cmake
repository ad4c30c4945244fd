# Libraries are installed by tools/setup, never copied into the tree.

find_package(ZLIB REQUIRED)

if(WIN32)
  # bzip2 and libtommath are cross-built from Debian's sources by tools/setup.
  set(MAILMIG_DEPS_PREFIX "${CMAKE_SOURCE_DIR}/build/deps/${CMAKE_SYSTEM_PROCESSOR}"
      CACHE PATH "Prefix of the cross-built bzip2 and libtommath")
  foreach(dep bz2 tommath)
    add_library(deps::${dep} STATIC IMPORTED GLOBAL)
    set_target_properties(deps::${dep} PROPERTIES
      IMPORTED_LOCATION ${MAILMIG_DEPS_PREFIX}/lib/lib${dep}.a
      INTERFACE_INCLUDE_DIRECTORIES ${MAILMIG_DEPS_PREFIX}/include)
  endforeach()
else()
  find_package(BZip2 REQUIRED)
  add_library(deps::bz2 INTERFACE IMPORTED GLOBAL)
  target_link_libraries(deps::bz2 INTERFACE BZip2::BZip2)
  find_library(TOMMATH_LIBRARY tommath REQUIRED)
  find_path(TOMMATH_INCLUDE_DIR tommath.h REQUIRED)
  add_library(deps::tommath UNKNOWN IMPORTED GLOBAL)
  set_target_properties(deps::tommath PROPERTIES
    IMPORTED_LOCATION ${TOMMATH_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${TOMMATH_INCLUDE_DIR})
  find_package(benchmark QUIET)
  find_package(OpenSSL QUIET)  # the benchmarks' peer only
endif()

# GoogleTest is built from Debian's source with each toolchain.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/_googletest EXCLUDE_FROM_ALL SYSTEM)
