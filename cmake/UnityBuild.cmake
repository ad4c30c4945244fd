# use_unity_build(target): compiles the sources of a target that reuses the
# Windows precompiled header up to sixteen to a file. Loading the header and
# instantiating what its inline code uses costs every object a second or two,
# whatever the source holds (a toolbar source is a tenth of its object's
# time); a batch pays it once.
#
# tools/unity-groups reads the names each source declares at file scope and
# keeps sources that share one out of the same batch. It reads them when the
# build is configured: a source given a file-scope name another source of its
# batch already has fails with a redefinition until cmake runs again.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(use_unity_build target)
  get_target_property(header ${target} PRECOMPILE_HEADERS_REUSE_FROM)
  if(NOT header)
    return()
  endif()
  get_target_property(listed ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  list(FILTER listed INCLUDE REGEX "\\.cpp$")
  set(sources)
  foreach(source IN LISTS listed)
    get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${source_dir}")
    list(APPEND sources "${source}")
  endforeach()
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/unity-groups 16 ${target}_ ${sources}
    OUTPUT_VARIABLE groups
    COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" groups "${groups}")
  foreach(entry IN LISTS groups)
    if(entry MATCHES "^([^ ]+) (.+)$")
      set_source_files_properties(${CMAKE_MATCH_2} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
