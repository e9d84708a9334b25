# tavrin_add_windows_resources(TARGET): gives a Windows program the icon and the version
# information (product name, version from the CMake project).
include(${CMAKE_CURRENT_LIST_DIR}/SettingsFiles.cmake)

function(tavrin_add_windows_resources target)
    tavrin_configure_resource_script(${CMAKE_CURRENT_BINARY_DIR}/${target}.rc
                                     ${PROJECT_SOURCE_DIR}/resources/icons/einheitenumrechner.ico)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
endfunction()
