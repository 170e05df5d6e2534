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

    # Each view is compiled ahead: its bindings and functions become machine code where their types are known, in
    # place of being interpreted on every evaluation, which is most of the time that a screen takes to open.
    set(compiled "")
    set(paths "")
    set(qt_qml "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_QML}")
    foreach(view IN LISTS views)
        cmake_path(GET view STEM type)
        set(output ${CMAKE_CURRENT_BINARY_DIR}/compiled/${type}.cpp)
        add_custom_command(
            OUTPUT ${output}
            COMMAND Qt6::qmlcachegen --bare --resource-path /qt/qml/Velquarin/${type}.qml -I ${qt_qml}
                    -i ${CMAKE_CURRENT_BINARY_DIR}/qmldir --resource ${CMAKE_CURRENT_BINARY_DIR}/views.qrc
                    -o ${output} ${view}
            DEPENDS ${view} ${CMAKE_CURRENT_BINARY_DIR}/views.qrc ${CMAKE_CURRENT_BINARY_DIR}/qmldir
            COMMENT "Compiling ${type}.qml")
        list(APPEND compiled ${output})
        string(APPEND paths "/qt/qml/Velquarin/${type}.qml\n")
    endforeach()
    file(CONFIGURE OUTPUT compiled/views.rsp CONTENT "${paths}")
    add_custom_command(
        OUTPUT compiled/views_qmlcache_loader.cpp
        COMMAND Qt6::qmlcachegen --resource-name compiled_views --resource ${CMAKE_CURRENT_BINARY_DIR}/views.qrc
                -o compiled/views_qmlcache_loader.cpp @${CMAKE_CURRENT_BINARY_DIR}/compiled/views.rsp
        DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/compiled/views.rsp ${CMAKE_CURRENT_BINARY_DIR}/views.qrc
        COMMENT "Listing the compiled views")

    add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/views.cpp ${compiled}
                                 ${CMAKE_CURRENT_BINARY_DIR}/compiled/views_qmlcache_loader.cpp)
    target_link_libraries(${target} PRIVATE Qt6::Qml Qt6::Quick)
    # The generated code is Qt's, not ours to warn about.
    set_source_files_properties(${compiled} ${CMAKE_CURRENT_BINARY_DIR}/compiled/views_qmlcache_loader.cpp
                                PROPERTIES COMPILE_OPTIONS "-w;-O2" SKIP_PRECOMPILE_HEADERS ON)
endfunction()
