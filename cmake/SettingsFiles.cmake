# The files that carry the build settings, each made from its template with the settings
# escaped for that kind of file. The caller has PROJECT_VERSION (and its parts) and the
# TAVRIN_* settings set; the build calls these, and so does the test that feeds them awkward
# values (in script mode, without a project).
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/EscapeSettings.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseDate.cmake)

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
    tavrin_release_date(DAY tavrin_release_day)
    configure_file(
        ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../packaging/linux/einheitenumrechner.metainfo.xml.in
        ${output} @ONLY)
endfunction()

# The Windows resource script: the icon, and the version information Explorer shows.
function(tavrin_configure_resource_script output icon)
    tavrin_escape_rc(tavrin_author_name_rc "${TAVRIN_AUTHOR_NAME}")
    tavrin_escape_rc(icon_file_rc "${icon}")
    # The icon's ID, as the Win32 windows load it.
    cmake_path(SET resource_ids NORMALIZE
               "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../ui/win32/resource_ids.h")
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../packaging/windows/einheitenumrechner.rc.in
                   ${output} @ONLY)
endfunction()

# tavrin_debian_maintainer(OUT): the Maintainer of the Debian package, "Name <address>": the
# setting TAVRIN_MAINTAINER, or where that is empty the author's name and e-mail address. A
# fatal error when Debian's tools would not read it as one name and one address: the name must
# hold none of the characters that quote, group or separate in a mail header
# (, " ( ) < > [ ] : ; @ \), the address must be a local part and a domain name.
function(tavrin_debian_maintainer out)
    set(maintainer "${TAVRIN_MAINTAINER}")
    set(origin "TAVRIN_MAINTAINER")
    if(maintainer STREQUAL "")
        set(maintainer "${TAVRIN_AUTHOR_NAME} <${TAVRIN_AUTHOR_EMAIL}>")
        set(origin "The author's name and e-mail address (TAVRIN_MAINTAINER is empty)")
    endif()
    set(label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
    set(readable OFF)
    if(maintainer MATCHES "^([^ ].*[^ ]|[^ ]) <([^<>]+)>$")
        set(name "${CMAKE_MATCH_1}")
        set(address "${CMAKE_MATCH_2}")
        string(FIND "${name}" "\\" backslash)
        if(NOT name MATCHES "[],\"()<>[:;@]" AND backslash EQUAL -1
           AND address MATCHES "^[A-Za-z0-9._%+'-]+@${label}(\\.${label})*$")
            set(readable ON)
        endif()
    endif()
    if(NOT readable)
        message(FATAL_ERROR "${origin}: \"${maintainer}\" is no Maintainer of a Debian package. "
                            "Set TAVRIN_MAINTAINER to \"Name <address>\", a name without "
                            ", \" ( ) < > [ ] : ; @ \\ and an e-mail address.")
    endif()
    set(${out} "${maintainer}" PARENT_SCOPE)
endfunction()
