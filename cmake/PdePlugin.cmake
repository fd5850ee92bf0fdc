# pde_add_plugin(<Name> SOURCES <files...> RESOURCES <dir> INFO_PLIST <file> [OUTPUT_DIR <dir>]
#                [INSTALL])
#
# Builds a loadable plug-in bundle laid out the way Linux plug-in formats do it:
#   <Name>.plugin/Contents/Info.plist
#   <Name>.plugin/Contents/x86_64-linux/<Name>.so
#   <Name>.plugin/Contents/Resources/...
# The module is compiled with hidden visibility: it registers its classes with
# the host platform when it loads and exports nothing else. With INSTALL the
# bundle is also installed, laid out the same way, into the plug-in folder.
function(pde_add_plugin name)
  cmake_parse_arguments(ARG "INSTALL" "RESOURCES;INFO_PLIST;OUTPUT_DIR" "SOURCES;LIBRARIES" ${ARGN})
  if(NOT ARG_OUTPUT_DIR)
    set(ARG_OUTPUT_DIR ${PDE_PLUGIN_DIR})
  endif()
  set(contents ${ARG_OUTPUT_DIR}/${name}.plugin/Contents)
  set(arch_dir ${contents}/${CMAKE_SYSTEM_PROCESSOR}-linux)

  add_library(${name} MODULE ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} host pde_warnings)
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${arch_dir}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_options(${name} PRIVATE -Wl,--no-undefined)

  # Copy the bundle's resources whenever one of them changes, whether or not
  # the module is linked again.
  file(GLOB_RECURSE resource_files CONFIGURE_DEPENDS ${ARG_RESOURCES}/*)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.resources.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ARG_INFO_PLIST} ${contents}/Info.plist
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${ARG_RESOURCES} ${contents}/Resources
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${resource_files} ${ARG_INFO_PLIST}
    VERBATIM)
  add_custom_target(${name}_resources DEPENDS ${stamp})
  add_dependencies(${name} ${name}_resources)

  if(ARG_INSTALL)
    set(installed ${PDE_INSTALL_PLUGIN_DIR}/${name}.plugin/Contents)
    install(TARGETS ${name} LIBRARY DESTINATION ${installed}/${CMAKE_SYSTEM_PROCESSOR}-linux)
    install(FILES ${ARG_INFO_PLIST} DESTINATION ${installed} RENAME Info.plist)
    install(DIRECTORY ${ARG_RESOURCES}/ DESTINATION ${installed}/Resources)
  endif()
endfunction()
