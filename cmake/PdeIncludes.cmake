# Each product target sees only the top-level folders its layer may use:
# pde_include_folders(<target> <PUBLIC|PRIVATE> <folder>...) gives the target
# an include folder of its own in the build tree that holds a link to each
# named source folder, so "#include "pdecore/..."" does not compile in a
# target that may not know the core. What a target links brings its own
# folders along (host's for everything that links host).
function(pde_include_folders target scope)
  set(dir ${CMAKE_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${dir})
  foreach(folder ${ARGN})
    if(NOT EXISTS ${dir}/${folder})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${dir}/${folder} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} ${scope} ${dir})
endfunction()
