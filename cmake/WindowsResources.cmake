# tavrin_add_windows_resources(TARGET): gives a Windows program the icon and the version
# information (product name, version from the CMake project).
function(tavrin_add_windows_resources target)
    set(TAVRIN_ICON_FILE ${PROJECT_SOURCE_DIR}/resources/icons/einheitenumrechner.ico)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/einheitenumrechner.rc.in
                   ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
endfunction()
