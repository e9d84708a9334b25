# The files that carry the build settings, each made from its template with the settings
# escaped for that kind of file. The caller has PROJECT_VERSION (and its parts) and the
# TAVRIN_* settings set; the build calls these, and so does the test that feeds them awkward
# values (in script mode, without a project).
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/EscapeSettings.cmake)

# The settings as C++ constants, for both front ends.
function(tavrin_configure_build_values output)
    foreach(setting TAVRIN_APP_ID TAVRIN_AUTHOR_NAME TAVRIN_AUTHOR_EMAIL TAVRIN_HOMEPAGE)
        string(TOLOWER ${setting} name)
        tavrin_escape_cpp(${name}_literal "${${setting}}")
    endforeach()
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../forms/build_values.h.in ${output} @ONLY)
endfunction()

# The AppStream metainfo of the Linux desktop.
function(tavrin_configure_metainfo output)
    foreach(setting TAVRIN_APP_ID TAVRIN_LICENSE TAVRIN_AUTHOR_NAME TAVRIN_HOMEPAGE
                    TAVRIN_SCREENSHOT_URL)
        string(TOLOWER ${setting} name)
        tavrin_escape_xml(${name}_xml "${${setting}}")
    endforeach()
    configure_file(
        ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../packaging/linux/einheitenumrechner.metainfo.xml.in
        ${output} @ONLY)
endfunction()

# The Windows resource script: the icon, and the version information Explorer shows.
function(tavrin_configure_resource_script output icon)
    tavrin_escape_rc(tavrin_author_name_rc "${TAVRIN_AUTHOR_NAME}")
    tavrin_escape_rc(icon_file_rc "${icon}")
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../packaging/windows/einheitenumrechner.rc.in
                   ${output} @ONLY)
endfunction()
