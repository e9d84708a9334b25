# The files that carry the build settings, each made from its template with the settings
# escaped for that kind of file. The caller has PROJECT_VERSION (and its parts) and the
# TAVRIN_* settings set; the build calls these, and so does the test that feeds them awkward
# values (in script mode, without a project).
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/EscapeSettings.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Licence.cmake)

# The settings as C++ constants, for both front ends.
function(tavrin_configure_build_values output)
    foreach(setting TAVRIN_APP_ID TAVRIN_AUTHOR_NAME TAVRIN_AUTHOR_EMAIL TAVRIN_HOMEPAGE)
        string(TOLOWER ${setting} name)
        tavrin_escape_cpp(${name}_literal "${${setting}}")
    endforeach()
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../forms/build_values.h.in ${output} @ONLY)
endfunction()

# The AppStream metainfo of the Linux desktop. Its developer is the copyright holder.
function(tavrin_configure_metainfo output)
    foreach(setting TAVRIN_APP_ID TAVRIN_LICENSE TAVRIN_HOMEPAGE TAVRIN_SCREENSHOT_URL)
        string(TOLOWER ${setting} name)
        tavrin_escape_xml(${name}_xml "${${setting}}")
    endforeach()
    tavrin_rights_notice(year holder)
    tavrin_escape_xml(tavrin_holder_xml "${holder}")
    configure_file(
        ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../packaging/linux/einheitenumrechner.metainfo.xml.in
        ${output} @ONLY)
endfunction()

# The Windows resource script: the icon, and the version information Explorer shows, with
# the copyright holder as the company.
function(tavrin_configure_resource_script output icon)
    tavrin_rights_notice(tavrin_copyright_year holder)
    tavrin_escape_rc(tavrin_holder_rc "${holder}")
    tavrin_escape_rc(icon_file_rc "${icon}")
    # The icon's ID, as the Win32 windows load it.
    cmake_path(SET resource_ids NORMALIZE
               "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../ui/win32/resource_ids.h")
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../packaging/windows/einheitenumrechner.rc.in
                   ${output} @ONLY)
endfunction()

# The Debian package's copyright file, in Debian's machine-readable format: the rights
# notice's holder, and the licence with its terms where there is a text of them.
function(tavrin_configure_debian_copyright output)
    tavrin_rights_notice(tavrin_copyright_year tavrin_copyright_holder)
    set(tavrin_upstream_contact "${TAVRIN_AUTHOR_NAME} <${TAVRIN_AUTHOR_EMAIL}>")
    tavrin_licence_names("${TAVRIN_LICENSE}" tavrin_debian_licence words)
    tavrin_licence_file(file)
    set(tavrin_licence_paragraph "")
    if(NOT file STREQUAL "")
        tavrin_licence_terms(terms "${file}")
        set(tavrin_licence_paragraph "\n\nLicense: ${tavrin_debian_licence}\n${terms}")
    endif()
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../packaging/linux/copyright.in ${output}
                   @ONLY)
endfunction()

# The Windows packages' LIESMICH.txt, which names the licence in German words, and
# LICENSE.txt beside it with the licence's text where there is one (empty LICENSE_TEXT_OUT
# where not). Both in UTF-8 with a byte-order mark, by which older Notepads tell it from the
# ANSI code page, and with Windows' line ends.
function(tavrin_configure_windows_texts folder licence_text_out)
    tavrin_rights_notice(tavrin_copyright_year tavrin_copyright_holder)
    tavrin_licence_names("${TAVRIN_LICENSE}" debian tavrin_license_words)
    if(tavrin_license_words STREQUAL "")
        message(FATAL_ERROR "TAVRIN_LICENSE is \"${TAVRIN_LICENSE}\", which LIESMICH.txt cannot "
                            "name: add its German name to TAVRIN_LICENCES in "
                            "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Licence.cmake.")
    endif()
    tavrin_licence_file(file)
    set(tavrin_licence_text_note "")
    string(ASCII 239 187 191 byte_order_mark)
    if(NOT file STREQUAL "")
        set(tavrin_licence_text_note " (ihr Wortlaut steht in LICENSE.txt)")
        # The text as it stands, unlike a configured file's (which would read @...@ in it).
        file(READ "${file}" text)
        string(REPLACE "\r\n" "\n" text "${text}")
        string(REPLACE "\n" "\r\n" text "${byte_order_mark}${text}")
        # Written only when it changes; compared as bytes, since file(READ) drops a CR.
        string(HEX "${text}" new)
        set(old "")
        if(EXISTS ${folder}/LICENSE.txt)
            file(READ ${folder}/LICENSE.txt old HEX)
        endif()
        if(NOT old STREQUAL new)
            file(WRITE ${folder}/LICENSE.txt "${text}")
        endif()
        set(${licence_text_out} ${folder}/LICENSE.txt PARENT_SCOPE)
    else()
        file(REMOVE ${folder}/LICENSE.txt)
        set(${licence_text_out} "" PARENT_SCOPE)
    endif()
    set(template ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../packaging/windows/LIESMICH.txt.in)
    file(READ ${template} liesmich)
    if(NOT CMAKE_SCRIPT_MODE_FILE)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${template})
    endif()
    file(CONFIGURE OUTPUT ${folder}/LIESMICH.txt CONTENT "${byte_order_mark}${liesmich}" @ONLY
         NEWLINE_STYLE CRLF)
endfunction()

# tavrin_debian_maintainer(OUT): the Maintainer of the Debian package, "Name <address>".
#
# TAVRIN_MAINTAINER, where it is given, is taken only as Debian's tools read it, one name and one
# address; anything else is a fatal error. The name is plain words (none of the characters that
# quote, group or separate in a mail header: , " ( ) < > [ ] : ; @ \) or one quoted string, the
# address a local part of letters, digits and . _ % + ' - and a domain name.
#
# Where it is empty, it is made of the author's name and e-mail address, and any name the other
# files take makes one: the name stands as it is where it is words of RFC 5322's atoms (letters
# of any script, digits and ! # $ % & ' * + - / = ? ^ _ ` { | } ~), and in quotes otherwise,
# with its backslashes and quotes escaped (RFC 5322's quoted string, which Debian's policy
# allows); spaces around it are left out. Where the address is none (RFC 5322's dot-atom, an
# @ and a domain name) or the name is empty, no Maintainer can be made: OUT is empty, a warning
# says so, and the build goes on; only the Debian package then cannot be made (cpack refuses
# it) until TAVRIN_MAINTAINER is set.
function(tavrin_debian_maintainer out)
    set(label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
    set(domain "${label}(\\.${label})*")
    if(NOT TAVRIN_MAINTAINER STREQUAL "")
        set(maintainer "${TAVRIN_MAINTAINER}")
        set(readable OFF)
        if(maintainer MATCHES "^([^ ].*[^ ]|[^ ]) <([^<>]+)>$")
            set(name "${CMAKE_MATCH_1}")
            set(address "${CMAKE_MATCH_2}")
            string(FIND "${name}" "\\" backslash)
            set(plain OFF)
            if(NOT name MATCHES "[],\"()<>[:;@]" AND backslash EQUAL -1)
                set(plain ON)
            endif()
            if((plain OR name MATCHES "^\"([^\"\\\\]|\\\\.)*\"$")
               AND address MATCHES "^[A-Za-z0-9._%+'-]+@${domain}$")
                set(readable ON)
            endif()
        endif()
        if(NOT readable)
            message(FATAL_ERROR "TAVRIN_MAINTAINER: \"${maintainer}\" is no Maintainer of a "
                                "Debian package. Set TAVRIN_MAINTAINER to \"Name <address>\", a "
                                "name without , \" ( ) < > [ ] : ; @ \\ (or in quotes) and an "
                                "e-mail address.")
        endif()
        set(${out} "${maintainer}" PARENT_SCOPE)
        return()
    endif()

    # RFC 5322's atom characters, with every byte of a letter beyond ASCII in UTF-8 (RFC 6532);
    # the hyphen first, where it is no range.
    string(ASCII 128 first)
    string(ASCII 255 last)
    set(atext "-A-Za-z0-9!#$%&'*+/=?^_`{|}~${first}-${last}")
    string(STRIP "${TAVRIN_AUTHOR_NAME}" name)
    set(address "${TAVRIN_AUTHOR_EMAIL}")
    if(name STREQUAL "" OR NOT address MATCHES "^[${atext}]+(\\.[${atext}]+)*@${domain}$")
        message(WARNING "The author's name \"${TAVRIN_AUTHOR_NAME}\" and e-mail address "
                        "\"${TAVRIN_AUTHOR_EMAIL}\" make no Maintainer of a Debian package "
                        "(the name is empty, or the address is none): the Debian package can "
                        "be made only once TAVRIN_MAINTAINER is set, to \"Name <address>\".")
        set(${out} "" PARENT_SCOPE)
        return()
    endif()
    if(NOT name MATCHES "^[${atext} ]+$")
        string(REPLACE "\\" "\\\\" name "${name}")
        string(REPLACE "\"" "\\\"" name "${name}")
        set(name "\"${name}\"")
    endif()
    set(${out} "${name} <${address}>" PARENT_SCOPE)
endfunction()
