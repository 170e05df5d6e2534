# Packs every QML file below the current folder into the one module "Velquarin", as the object library `target`.
# A file's name is its type's name, wherever it lies.
function(velquarin_add_qml_module target)
    velquarin_glob(views "*.qml" ${CMAKE_CURRENT_SOURCE_DIR})
    set(qmldir "module Velquarin\n")
    set(listing "<file>qmldir</file>\n")
    foreach(view IN LISTS views)
        cmake_path(GET view STEM type)
        file(STRINGS ${view} is_singleton REGEX "^pragma Singleton" LIMIT_COUNT 1)
        if(is_singleton)
            string(APPEND qmldir "singleton ")
        endif()
        string(APPEND qmldir "${type} 1.0 ${type}.qml\n")
        string(APPEND listing "<file alias=\"${type}.qml\">${view}</file>\n")
    endforeach()

    file(CONFIGURE OUTPUT qmldir CONTENT "${qmldir}")
    file(CONFIGURE OUTPUT views.qrc
        CONTENT "<RCC><qresource prefix=\"/qt/qml/Velquarin\">\n${listing}</qresource></RCC>\n")
    add_custom_command(
        OUTPUT views.cpp
        COMMAND Qt6::rcc --name views --output views.cpp views.qrc
        DEPENDS ${views} ${CMAKE_CURRENT_BINARY_DIR}/views.qrc ${CMAKE_CURRENT_BINARY_DIR}/qmldir
        COMMENT "Packing the views")
    add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/views.cpp)
endfunction()
