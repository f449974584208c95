# Installs every Wg library target, the public headers below include/Wg (the
# same relative paths as in the tree: "ThemeStore/CUiResource.h",
# "ParamCells/CParameterCell.h") and a CMake package, so that a host writes
#     find_package(Wg REQUIRED)
#     target_link_libraries(app PRIVATE Wg::Wg)
include(CMakePackageConfigHelpers)

# The umbrella target a host links: every layer and subsystem.
add_library(WgWg INTERFACE)
target_link_libraries(WgWg INTERFACE Wg::CustomWidget)
set_target_properties(WgWg PROPERTIES EXPORT_NAME Wg)
add_library(Wg::Wg ALIAS WgWg)

if(NOT WG_INSTALL)
    return()
endif()

get_property(wg_targets GLOBAL PROPERTY WG_LIBRARY_TARGETS)
install(TARGETS ${wg_targets} WgCustomWidget WgWg
    EXPORT WgTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Wg)

get_property(wg_headers GLOBAL PROPERTY WG_PUBLIC_HEADERS)
foreach(entry ${wg_headers})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 header)
    list(LENGTH parts n)
    set(sub "")
    if(n GREATER 1)
        list(GET parts 1 sub)
    endif()
    install(FILES ${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Wg/${sub})
endforeach()

set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Wg)
install(EXPORT WgTargets NAMESPACE Wg:: DESTINATION ${config_dir})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/WgConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/WgConfig.cmake INSTALL_DESTINATION ${config_dir})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/WgConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/WgConfig.cmake
    ${CMAKE_CURRENT_BINARY_DIR}/WgConfigVersion.cmake DESTINATION ${config_dir})
