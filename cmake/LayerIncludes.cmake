# Each layer of src/ is included as "<layer>/File.h", and only by the targets that
# link it: a layer's library publishes an include folder of its own that holds just
# that layer (a link to src/<layer>), so a header of a layer it does not link is not
# found and the build stops. A layer declares the layers below it by linking them.
function(vyn_layer_includes target layer)
  set(root ${PROJECT_BINARY_DIR}/layer-include/${layer})
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${layer})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${layer} ${root}/${layer} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
