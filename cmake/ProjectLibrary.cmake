# A static library of every .cpp below the current folder except main.cpp;
# an interface library while the folder has no sources yet. Either waits for the
# include check of the layers (cmake/Layers.cmake).
function(project_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
  add_dependencies(${name} layer_check)
endfunction()
