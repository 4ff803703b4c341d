# Compiles content/ into the build folder. Each stage runs again only when its sources or its own code change.
set(CONTENT_OUTPUT ${CMAKE_BINARY_DIR}/content)

function(add_content_stage stage)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPENDS" ${ARGN})
  list(TRANSFORM ARG_FOLDERS APPEND "/*" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns} tools/content/${stage}/*)
  # The list changes when a file is removed, which no time stamp would show.
  file(CONFIGURE OUTPUT ${stage}.sources CONTENT "${sources}")
  add_custom_command(
    OUTPUT ${CONTENT_OUTPUT}/${stage}.manifest
    COMMAND hordefall-content --source ${CMAKE_SOURCE_DIR}/content --output ${CONTENT_OUTPUT} ${stage}
    DEPENDS ${sources} ${CMAKE_BINARY_DIR}/${stage}.sources ${ARG_DEPENDS}
    COMMENT "Compiling ${stage}")
endfunction()

set(scene_inputs ${CONTENT_OUTPUT}/tables.manifest ${CONTENT_OUTPUT}/art.manifest ${CONTENT_OUTPUT}/sounds.manifest)
add_content_stage(tables FOLDERS content/tables src/foundation/tables)
add_content_stage(art FOLDERS content/art)
add_content_stage(sounds FOLDERS content/sounds)
add_content_stage(scenes FOLDERS content/scenes content/templates content/rigs content/clips
                  DEPENDS hordefall-content ${scene_inputs})
add_custom_target(content ALL DEPENDS ${CONTENT_OUTPUT}/scenes.manifest)
