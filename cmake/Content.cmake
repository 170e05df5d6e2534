# Builds content/ into the build folder's content/, where both programs look for it.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

velquarin_glob(content_sources "*" ${PROJECT_SOURCE_DIR}/content)
set(content_folder ${PROJECT_BINARY_DIR}/content)
set(generators ${PROJECT_SOURCE_DIR}/content/generators)

add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/content.stamp
    COMMAND Python3::Interpreter -B ${generators}/build_world.py --out ${content_folder}
    COMMAND Python3::Interpreter -B ${generators}/build_art.py --out ${content_folder}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/content.stamp
    DEPENDS ${content_sources}
    COMMENT "Building the content")
add_custom_target(content ALL DEPENDS ${PROJECT_BINARY_DIR}/content.stamp)
