# The interface's catalogues, compiled in from the translators' .ts files so that the headless
# core and the batch tool translate without Qt: adds the generated table to `target`, made in
# `folder` of the build tree.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(pictorine_translation_catalogue target folder)
  file(GLOB translation_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/translations/*.ts")
  set(catalogue_source "${folder}/translation_catalogue.cpp")
  add_custom_command(
    OUTPUT "${catalogue_source}"
    COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/cmake/ts_catalogue.py"
            "${catalogue_source}" ${translation_files}
    DEPENDS ${translation_files} "${PROJECT_SOURCE_DIR}/cmake/ts_catalogue.py"
    COMMENT "Compiling the translations into ${target}")
  target_sources(${target} PRIVATE "${catalogue_source}")
endfunction()
