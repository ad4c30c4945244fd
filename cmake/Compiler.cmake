# Warnings, sanitizers, ccache and the Windows target's settings.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # Paths inside the checkout count as relative, so a second clone of the tree
  # (CI's, a helper's) reuses what the first one compiled.
  set(ccache_launcher env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${ccache_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ccache_launcher})
  # Debug information names the folder it was compiled in, and ccache keeps
  # such objects apart per folder; written relative, they are shared again.
  add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-fdebug-prefix-map=${CMAKE_SOURCE_DIR}=.>)
endif()

add_compile_options(-Wall -Wextra)

option(MAILMIG_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(MAILMIG_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

option(MAILMIG_TSAN "Build with ThreadSanitizer (not together with MAILMIG_SANITIZE)" OFF)
if(MAILMIG_TSAN)
  if(MAILMIG_SANITIZE)
    message(FATAL_ERROR "ThreadSanitizer cannot run together with AddressSanitizer")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

if(WIN32)
  add_compile_definitions(UNICODE _UNICODE WINVER=0x0601 _WIN32_WINNT=0x0601 NOMINMAX)
  # The program must start on a bare Windows: no runtime DLLs beside it.
  add_link_options(-static -static-libgcc -static-libstdc++)
  # A 32-bit program gets 4 GB of address space on a 64-bit system instead
  # of 2: the list of a million messages needs more than 2.
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    add_link_options(-Wl,--large-address-aware)
  endif()
endif()
