# The kinds of target that the project is made of.

# A precompiled header that many targets share.
function(fendrel_precompiled_header name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(FENDREL_CORE_HEADERS <algorithm> <functional> <memory> <optional> <vector> <QDateTime> <QDir> <QFile>
    <QHash> <QObject> <QRegularExpression> <QStringList> <QVariant>)
set(FENDREL_WIDGETS_HEADERS ${FENDREL_CORE_HEADERS} <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog>
    <QLabel> <QLineEdit> <QMenu> <QPlainTextEdit> <QPushButton> <QTabWidget> <QTableView> <QTreeWidget>)
fendrel_precompiled_header(pch_core HEADERS ${FENDREL_CORE_HEADERS} LINKS Qt6::Core)
fendrel_precompiled_header(pch_widgets HEADERS ${FENDREL_WIDGETS_HEADERS} LINKS Qt6::Widgets)

# A target's rules and queries (*_rules.cpp, *_queries.cpp) are plain functions over values. They compile
# apart, into <target>_rules, which sees Qt Core and no widget: a rules file that includes a widget's header
# does not build. The rest of the target links them.
function(_fendrel_split_rules target sources_variable dependencies)
    set(rules ${${sources_variable}})
    list(FILTER rules INCLUDE REGEX "_(rules|queries)\\.cpp$")
    if(NOT rules)
        return()
    endif()
    set(others ${${sources_variable}})
    list(FILTER others EXCLUDE REGEX "_(rules|queries)\\.cpp$")
    set(${sources_variable} ${others} PARENT_SCOPE)

    add_library(${target}_rules STATIC)
    _fendrel_set_up(${target}_rules CORE_ONLY SOURCES ${rules} LINKS platform_data)
    # What they call is linked with the target; its headers, which may see widgets, are not offered.
    foreach(dependency IN LISTS dependencies)
        if(dependency)
            target_link_libraries(${target}_rules INTERFACE "$<LINK_ONLY:${dependency}>")
        endif()
    endforeach()
    target_link_libraries(${target} PRIVATE ${target}_rules)
endfunction()

function(_fendrel_set_up target)
    cmake_parse_arguments(ARG "CORE_ONLY" "" "SOURCES;LINKS;USES" ${ARGN})
    if(NOT ARG_CORE_ONLY)
        _fendrel_split_rules(${target} ARG_SOURCES "${ARG_LINKS};${ARG_USES}")
    endif()
    target_sources(${target} PRIVATE ${ARG_SOURCES})
    target_link_libraries(${target} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_USES})
    target_link_options(${target} PRIVATE LINKER:--no-undefined)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    if(ARG_CORE_ONLY)
        target_link_libraries(${target} PUBLIC Qt6::Core)
        target_precompile_headers(${target} REUSE_FROM pch_core)
    else()
        target_link_libraries(${target} PUBLIC Qt6::Widgets)
        target_precompile_headers(${target} REUSE_FROM pch_widgets)
    endif()
endfunction()

# fendrel_library(name [STATIC] [CORE_ONLY] SOURCES ... [LINKS public dependencies] [USES private ones])
function(fendrel_library name)
    if(STATIC IN_LIST ARGN)
        add_library(${name} STATIC)
    else()
        add_library(${name} SHARED)
        # The classes marked in platform/data/shared.h are exported by name; everything else as well.
        if(WIN32)
            target_link_options(${name} PRIVATE LINKER:--export-all-symbols)
        endif()
    endif()
    _fendrel_set_up(${name} ${ARGN})
endfunction()

# fendrel_program(name ...), with the arguments of fendrel_library.
# A windowed program on Windows starts at main() as elsewhere: Qt's own entry point would define a macro that
# the shared precompiled headers lack, and QCoreApplication reads Windows' command line itself.
function(fendrel_program name)
    add_executable(${name})
    _fendrel_set_up(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES qt_no_entrypoint ON)
endfunction()

# Builds all packages; whatever loads them at run time depends on it.
add_custom_target(packages)

# fendrel_package(name ...), with the arguments of fendrel_library: the file <name>.bpl, made of package.cpp
# and the SOURCES. The SOURCES are also the static library <name>_code, for tests of plain functions.
function(fendrel_package name)
    fendrel_library(${name}_code STATIC ${ARGN})
    add_library(${name} MODULE)
    _fendrel_set_up(${name} SOURCES package.cpp USES ${name}_code)
    target_link_options(${name} PRIVATE LINKER:--exclude-libs,ALL)
    set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX .bpl)
    add_dependencies(packages ${name})
endfunction()
