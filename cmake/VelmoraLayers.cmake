# The layers of src/: each library of ours is declared once with the folders it is built from and
# the libraries of ours it may use, and that one declaration is both the link line and the include
# rule. The test `layer_includes` (cmake/CheckLayers.cmake) reads every file under src/ and fails
# when a file includes a header of a library its own does not declare, includes SDL without being
# allowed to, lies in no declared folder, or when a declared use is never included (so the target
# graph and the folder graph stay the same).
#
# velmora_layer(TARGET FOLDERS dir... [USES target...] [SDL])
#   TARGET   a library target already made
#   FOLDERS  its folders, relative to src/ (a file belongs to the longest folder that holds it)
#   USES     the libraries of ours its files include, linked PUBLIC
#   SDL      its files may include SDL's headers
function(velmora_layer target)
  cmake_parse_arguments(L "SDL" "" "FOLDERS;USES" ${ARGN})
  if(NOT L_FOLDERS)
    message(FATAL_ERROR "velmora_layer(${target}): FOLDERS is missing")
  endif()
  if(L_USES)
    target_link_libraries(${target} PUBLIC ${L_USES})
  endif()
  set_property(GLOBAL APPEND PROPERTY VELMORA_LAYERS ${target})
  set_property(GLOBAL PROPERTY VELMORA_LAYER_${target}_FOLDERS ${L_FOLDERS})
  set_property(GLOBAL PROPERTY VELMORA_LAYER_${target}_USES ${L_USES})
  set_property(GLOBAL PROPERTY VELMORA_LAYER_${target}_SDL ${L_SDL})
endfunction()

# Writes the declared layers for the check: ${CMAKE_BINARY_DIR}/layers.cmake.
function(velmora_write_layers)
  get_property(layers GLOBAL PROPERTY VELMORA_LAYERS)
  set(text "# Written by the build from the velmora_layer() declarations.\nset(LAYERS \"${layers}\")\n")
  foreach(layer IN LISTS layers)
    foreach(what FOLDERS USES SDL)
      get_property(value GLOBAL PROPERTY VELMORA_LAYER_${layer}_${what})
      string(APPEND text "set(LAYER_${layer}_${what} \"${value}\")\n")
    endforeach()
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/layers.cmake "${text}")
endfunction()
