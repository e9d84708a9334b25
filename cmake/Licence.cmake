# The copyright holder and the licence, for the files that state them (Debian copyright file,
# metainfo, Windows resources and LIESMICH.txt, installer entry). Holder and year come from the
# About window's rights notice. The terms are LICENSE at the root, unless the build sets others
# (TAVRIN_LICENSE with TAVRIN_LICENSE_FILE).
include_guard(GLOBAL)

# The licence in LICENSE at the root: the program's own terms.
set(TAVRIN_TREE_LICENCE MIT)

# Licences a build may use, as "SPDX id|name in a Debian copyright file|German name".
# Debian has its own names for a few (MIT is "Expat"); LIESMICH.txt uses the German ones.
set(TAVRIN_LICENCES
    "MIT|Expat|MIT-Lizenz"
    "Apache-2.0|Apache-2.0|Apache-Lizenz, Version 2.0"
    "BSD-3-Clause|BSD-3-clause|BSD-Lizenz mit drei Klauseln"
    "MPL-2.0|MPL-2.0|Mozilla Public License, Version 2.0"
    "GPL-2.0-or-later|GPL-2+|GNU General Public License, Version 2 oder neuer"
    "GPL-3.0-or-later|GPL-3+|GNU General Public License, Version 3 oder neuer"
    "LicenseRef-proprietary|LicenseRef-proprietary|keine freie Lizenz, alle Rechte vorbehalten")

# tavrin_rights_notice(YEAR_OUT HOLDER_OUT): the year and holder in the About window's rights
# notice ("Copyright © 2026 Tavrin"), read from the window description, their only source.
function(tavrin_rights_notice year_out holder_out)
    cmake_path(SET description NORMALIZE
               "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../forms/uberf_description.h")
    file(STRINGS "${description}" notice REGEX "rightsNotice = " ENCODING UTF-8)
    if(NOT notice MATCHES "= \"Copyright © ([0-9]+) ([^\"\\\\]+)\\\\n\"")
        message(FATAL_ERROR "${description} has no rightsNotice that begins with "
                            "\"Copyright © <year> <holder>\\n\".")
    endif()
    if(NOT CMAKE_SCRIPT_MODE_FILE)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${description}")
    endif()
    set(${year_out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    set(${holder_out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()

# tavrin_licence_names(SPDX DEBIAN_OUT WORDS_OUT): the licence's name for a Debian copyright
# file (the SPDX id if Debian has none of its own) and its German name (empty if none).
function(tavrin_licence_names spdx debian_out words_out)
    set(debian "${spdx}")
    set(words "")
    foreach(entry IN LISTS TAVRIN_LICENCES)
        string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|(.*)$" entry "${entry}")
        if(CMAKE_MATCH_1 STREQUAL spdx)
            set(debian "${CMAKE_MATCH_2}")
            set(words "${CMAKE_MATCH_3}")
        endif()
    endforeach()
    set(${debian_out} "${debian}" PARENT_SCOPE)
    set(${words_out} "${words}" PARENT_SCOPE)
endfunction()

# tavrin_licence_file(OUT): the file with the text of TAVRIN_LICENSE: TAVRIN_LICENSE_FILE, or
# if that is empty, LICENSE at the root when it holds that licence. Otherwise empty, with a
# warning: the build goes on, and its files name the licence without its text.
function(tavrin_licence_file out)
    cmake_path(SET tree_licence NORMALIZE "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../LICENSE")
    set(file "${TAVRIN_LICENSE_FILE}")
    if(file STREQUAL "" AND TAVRIN_LICENSE STREQUAL TAVRIN_TREE_LICENCE)
        set(file "${tree_licence}")
    endif()
    if(file STREQUAL "")
        message(WARNING "TAVRIN_LICENSE is \"${TAVRIN_LICENSE}\", and LICENSE holds the "
                        "${TAVRIN_TREE_LICENCE} licence: the copyright file and the Windows "
                        "packages name the licence without its text. Give its text in "
                        "TAVRIN_LICENSE_FILE (or TAVRIN_LICENSE=${TAVRIN_TREE_LICENCE}, the "
                        "program's own licence, in a build folder configured before it had one).")
    elseif(NOT EXISTS "${file}" OR IS_DIRECTORY "${file}")
        message(FATAL_ERROR "TAVRIN_LICENSE_FILE is \"${file}\", which is no file.")
    endif()
    if(NOT file STREQUAL "" AND NOT CMAKE_SCRIPT_MODE_FILE)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
    endif()
    set(${out} "${file}" PARENT_SCOPE)
endfunction()

# tavrin_licence_terms(OUT FILE): a licence file's terms as the text of a License paragraph in a
# Debian copyright file. Leading heading and copyright paragraphs ("MIT License",
# "Copyright (c) ...") are dropped: the copyright file has its own fields for them.
# Each line is indented by a space; an empty line becomes " .".
function(tavrin_licence_terms out file)
    file(READ "${file}" text)
    string(REPLACE "\r" "" text "${text}")
    string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
    string(REGEX REPLACE "^\n+" "" text "${text}")
    string(REGEX REPLACE "\n+$" "" text "${text}")
    while(text MATCHES "^([^\n]+(\n[^\n]+)*)\n\n+(.*)$")
        set(paragraph "${CMAKE_MATCH_1}")
        set(rest "${CMAKE_MATCH_3}")
        set(heading OFF)
        if(NOT paragraph MATCHES "\n" AND NOT paragraph MATCHES "[.:]$")
            set(heading ON)
        endif()
        string(REGEX REPLACE "(^|\n)Copyright[^\n]*" "" other_lines "${paragraph}")
        if(NOT heading AND NOT other_lines STREQUAL "")
            break()
        endif()
        set(text "${rest}")
    endwhile()
    # Repeat: matches cannot overlap, so one pass misses every other line in a run of empty lines.
    while(text MATCHES "\n\n")
        string(REPLACE "\n\n" "\n.\n" text "${text}")
    endwhile()
    string(REPLACE "\n" "\n " text "${text}")
    set(${out} " ${text}" PARENT_SCOPE)
endfunction()
