# The status pages the preview pane shows from the program's folder.

# copy_status_pages(name): a target, built with everything, that copies the
# status pages into the current binary folder, beside the program made there,
# where the preview opens them by the program's folder.
function(copy_status_pages name)
  file(GLOB pages CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/pages/*.html)
  set(copies)
  foreach(page IN LISTS pages)
    get_filename_component(page_name ${page} NAME)
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${page_name}
      COMMAND ${CMAKE_COMMAND} -E copy ${page} ${CMAKE_CURRENT_BINARY_DIR}/${page_name}
      DEPENDS ${page})
    list(APPEND copies ${CMAKE_CURRENT_BINARY_DIR}/${page_name})
  endforeach()
  add_custom_target(${name} ALL DEPENDS ${copies})
endfunction()
