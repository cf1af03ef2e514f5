# The code is divided into rooms: one static library a folder, each linking only the rooms below it.

# Sets `result` to the C++ files in and below the given folders.
function(vellune_sources result)
    set(patterns ${ARGN})
    list(TRANSFORM patterns APPEND "/*.cpp" OUTPUT_VARIABLE sources)
    list(TRANSFORM patterns APPEND "/*.h" OUTPUT_VARIABLE headers)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${sources} ${headers})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

set(VELLUNE_COMMON_HEADERS
    <QByteArray> <QDateTime> <QDebug> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QList>
    <QLoggingCategory> <QMap> <QObject> <QPointer> <QString> <QStringList> <QUrl> <QVariant>
    <algorithm> <array> <chrono> <functional> <map> <memory> <optional> <vector>)

# vellune_precompiled(<target> HEADERS <headers>... LIBRARIES <libraries>...)
# Precompiles headers once, for any number of targets to take with REUSE_FROM.
function(vellune_precompiled target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LIBRARIES")
    file(CONFIGURE OUTPUT ${target}.cpp CONTENT "// Only here for its precompiled headers.\n")
    add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    target_link_libraries(${target} PRIVATE Qt6::Core ${arg_LIBRARIES})
    target_precompile_headers(${target} PRIVATE ${VELLUNE_COMMON_HEADERS} ${arg_HEADERS})
endfunction()

vellune_precompiled(core_headers)

# AUTOMOC watches only the files that it already knows, so it would miss a header that a glob has added.
function(vellune_automoc target)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
endfunction()

# vellune_room(<target> <folder> <libraries>...)
function(vellune_room target folder)
    vellune_sources(sources ${folder})
    add_library(${target} STATIC ${sources})
    vellune_automoc(${target})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARGN})
    target_precompile_headers(${target} REUSE_FROM core_headers)
endfunction()
