# Windows: the program alone in its folder, beside a short German LIESMICH.txt; nothing else is
# needed to run it. CPack makes a portable ZIP of that folder and an installer for the current
# user (NSIS, with the template NSIS.template.in beside this file).
install(TARGETS einheitenumrechner RUNTIME DESTINATION .)

# LIESMICH.txt names the licence in German words: those of the SPDX ids that a build may carry
# (TAVRIN_LICENSE), "id|words".
set(license_words
    "LicenseRef-proprietary|keine freie Lizenz, alle Rechte vorbehalten"
    "MIT|MIT-Lizenz"
    "Apache-2.0|Apache-Lizenz, Version 2.0"
    "BSD-3-Clause|BSD-Lizenz mit drei Klauseln"
    "MPL-2.0|Mozilla Public License, Version 2.0"
    "GPL-2.0-or-later|GNU General Public License, Version 2 oder neuer"
    "GPL-3.0-or-later|GNU General Public License, Version 3 oder neuer")
unset(tavrin_license_words)
foreach(entry IN LISTS license_words)
    string(REGEX MATCH "^([^|]*)\\|(.*)$" entry "${entry}")
    if(CMAKE_MATCH_1 STREQUAL TAVRIN_LICENSE)
        set(tavrin_license_words "${CMAKE_MATCH_2}")
    endif()
endforeach()
if(NOT DEFINED tavrin_license_words)
    message(FATAL_ERROR "TAVRIN_LICENSE is \"${TAVRIN_LICENSE}\", which LIESMICH.txt cannot name: "
                        "add its German name to the table in ${CMAKE_CURRENT_LIST_FILE}.")
endif()
# In UTF-8 with a byte-order mark, by which older Notepads tell it from the ANSI code page, and
# with Windows' line ends.
file(READ ${CMAKE_CURRENT_LIST_DIR}/LIESMICH.txt.in liesmich)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_CURRENT_LIST_DIR}/LIESMICH.txt.in)
string(ASCII 239 187 191 byte_order_mark)
file(CONFIGURE OUTPUT LIESMICH.txt CONTENT "${byte_order_mark}${liesmich}" @ONLY
     NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/LIESMICH.txt DESTINATION .)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_FILE_NAME tavrin-einheitenumrechner-${PROJECT_VERSION}-win64)
# The installer's file name ends in -setup: set by cpack for that generator alone.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_file_names.cmake)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Tavrin Einheitenumrechner")
# One entry in "Apps & features" whatever the version, so that a newer one takes its place.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${TAVRIN_APP_ID})
# cpack looks for NSIS.template.in here before its own, which installs for all users.
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
# What the template writes into NSIS strings, escaped for them.
tavrin_escape_nsis(CPACK_NSIS_TAVRIN_PUBLISHER "${TAVRIN_AUTHOR_NAME}")
tavrin_escape_nsis(CPACK_NSIS_TAVRIN_HOMEPAGE "${TAVRIN_HOMEPAGE}")
tavrin_escape_nsis(CPACK_NSIS_TAVRIN_ICON
                   "${PROJECT_SOURCE_DIR}/resources/icons/einheitenumrechner.ico")
