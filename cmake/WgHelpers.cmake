# wg_add_library(<name> SOURCES ... [DEPS ...])
# One library target per platform component, aliased as Wg::<name>. Every
# component sees src/UiBase, so includes read "ThemeStore/CUiResource.h".
function(wg_add_library name)
    cmake_parse_arguments(ARG "" "HEADER_BASE" "SOURCES;DEPS" ${ARGN})
    if(NOT ARG_HEADER_BASE)
        set(ARG_HEADER_BASE ${PROJECT_SOURCE_DIR}/src/UiBase)
    endif()
    set(include_dirs
        $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src/UiBase>
        $<BUILD_INTERFACE:${ARG_HEADER_BASE}>
        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/Wg>)
    set(cpp ${ARG_SOURCES})
    list(FILTER cpp INCLUDE REGEX "\\.(cpp|qrc)$")
    if(cpp)
        add_library(Wg${name} STATIC ${ARG_SOURCES})
        target_include_directories(Wg${name} PUBLIC ${include_dirs})
        target_link_libraries(Wg${name} PUBLIC ${ARG_DEPS})
    else()
        # A component with no sources yet still takes part in the layering.
        add_library(Wg${name} INTERFACE)
        target_include_directories(Wg${name} INTERFACE ${include_dirs})
        target_link_libraries(Wg${name} INTERFACE ${ARG_DEPS})
    endif()
    set_target_properties(Wg${name} PROPERTIES EXPORT_NAME ${name})
    add_library(Wg::${name} ALIAS Wg${name})
    set_property(GLOBAL APPEND PROPERTY WG_LIBRARY_TARGETS Wg${name})
    # Public headers keep their relative path below include/Wg.
    set(headers ${ARG_SOURCES})
    list(FILTER headers INCLUDE REGEX "\\.h$")
    foreach(h ${headers})
        file(RELATIVE_PATH rel ${ARG_HEADER_BASE} ${h})
        get_filename_component(rel_dir ${rel} DIRECTORY)
        set_property(GLOBAL APPEND PROPERTY WG_PUBLIC_HEADERS "${h}|${rel_dir}")
    endforeach()
endfunction()

# wg_add_test(<name> SOURCES ... [DEPS ...] [XVFB [SCREENS n]])
# A QtTest executable registered with ctest, run on the offscreen platform;
# with XVFB on a virtual X display under a window manager (tests/wm-run),
# with SCREENS 2 on two screens side by side.
function(wg_add_test name)
    cmake_parse_arguments(ARG "XVFB" "SCREENS" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_DEPS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    if(ARG_XVFB)
        set(screens)
        if(ARG_SCREENS)
            set(screens --screens ${ARG_SCREENS})
        endif()
        add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/wm-run ${screens}
                                      $<TARGET_FILE:${name}>)
        set(platform "QT_QPA_PLATFORM=xcb")
    else()
        add_test(NAME ${name} COMMAND ${name})
        set(platform "QT_QPA_PLATFORM=offscreen")
    endif()
    set(env "${platform}"
            "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:fast_unwind_on_malloc=0"
            "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
            "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()

# wg_add_subsystem(<name> [DEPS ...])
# One library target per folder of src/UiBase/CustomWidget (sources picked up
# recursively, so Delegates/ and other sub-folders need no edit), aliased as
# Wg::<name>. Hosts include "<name>/CClass.h" (for example
# "ParamCells/CParameterCell.h"). A folder not created yet still gets an empty
# target, so the layering below can be written once.
function(wg_add_subsystem name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    set(dir ${PROJECT_SOURCE_DIR}/src/UiBase/CustomWidget/${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.cpp)
    wg_add_library(${name} SOURCES ${sources} DEPS ${ARG_DEPS}
        HEADER_BASE ${PROJECT_SOURCE_DIR}/src/UiBase/CustomWidget)
endfunction()
