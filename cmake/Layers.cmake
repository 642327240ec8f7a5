# The layers of the code, lowest first. A layer's files include only files of their own
# layer and of the layers it uses (directly or through them); a library of a layer links
# only the libraries of the layers it uses. The build checks every #include against this
# table before it compiles anything, so a wrong include stops the build.
set(_layer_table "")
set(_layer_folders "")

# layer(<name> FOLDERS <folder>... [USES <layer>...]): folders relative to the project root.
macro(layer name)
  cmake_parse_arguments(_layer "" "" "FOLDERS;USES" ${ARGN})
  set(LAYER_${name}_FOLDERS ${_layer_FOLDERS})
  set(LAYER_${name}_USES ${_layer_USES})
  list(JOIN _layer_FOLDERS " " _folders)
  list(JOIN _layer_USES " " _uses)
  string(APPEND _layer_table "${name}|${_folders}|${_uses}\n")
  list(APPEND _layer_folders ${_layer_FOLDERS})
endmacro()

layer(runtime FOLDERS common/runtime)
layer(kit FOLDERS common/kit USES runtime)
layer(platform FOLDERS common/dialogs common/platform USES runtime)
layer(host FOLDERS common/host USES kit)
layer(util FOLDERS common/util USES host platform)
layer(shared_windows FOLDERS shared_windows USES util)
layer(quendrix FOLDERS quendrix USES shared_windows)
layer(zelqor FOLDERS zelqor USES shared_windows)

set(_layer_sources "")
foreach(_folder IN LISTS _layer_folders)
  file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${_folder}/*.h
    ${PROJECT_SOURCE_DIR}/${_folder}/*.hpp ${PROJECT_SOURCE_DIR}/${_folder}/*.cpp ${PROJECT_SOURCE_DIR}/${_folder}/*.inl)
  list(APPEND _layer_sources ${_found})
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/layers.txt CONTENT "${_layer_table}" @ONLY)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/layers.stamp
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/check_layers.py ${PROJECT_SOURCE_DIR}
    ${CMAKE_BINARY_DIR}/layers.txt ${CMAKE_BINARY_DIR}/layers.stamp
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/check_layers.py ${CMAKE_BINARY_DIR}/layers.txt ${_layer_sources}
  COMMENT "Checking the includes of every layer")
add_custom_target(layer_check DEPENDS ${CMAKE_BINARY_DIR}/layers.stamp)

# layer_library(<name>): a static library common_<name> of the layer's .cpp files, linked
# to the libraries of the layers it uses, compiled only after the include check passed.
function(layer_library name)
  set(sources "")
  foreach(folder IN LISTS LAYER_${name}_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  set(uses project_options)
  foreach(used IN LISTS LAYER_${name}_USES)
    list(APPEND uses common_${used})
  endforeach()
  add_library(common_${name} STATIC ${sources})
  target_link_libraries(common_${name} PUBLIC ${uses})
  add_dependencies(common_${name} layer_check)
endfunction()
