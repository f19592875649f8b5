# Each layer shows what builds on it its own folder and nothing else: its
# public include directory is a generated folder, one per library, that holds
# a single link to the layer's folder (a nested one, such as "a/b", too). So
# "platform/Canvas.h" is found wherever the platform is linked, and a layer
# that includes from a layer above it fails to build. Folders are named from
# the top of the sources, whichever front end's build includes this.
set(VORLANE_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
cmake_path(NORMAL_PATH VORLANE_SOURCE_ROOT)

function(vorlane_expose_folder target folder)
  vorlane_expose_path(${target} ${folder} ${VORLANE_SOURCE_ROOT}/${folder})
endfunction()

# Shows path, a folder, as name under the target's include directory.
function(vorlane_expose_path target name path)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${name} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${path} ${root}/${name} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
