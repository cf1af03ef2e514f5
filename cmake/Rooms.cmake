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

# vellune_room(<target> <folder> <libraries>...)
function(vellune_room target folder)
    vellune_sources(sources ${folder})
    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARGN})
    target_precompile_headers(${target} PRIVATE ${VELLUNE_COMMON_HEADERS})
endfunction()
