# Checks that build settings full of characters each file quotes differently reach the C++
# header, the AppStream metainfo and the Windows resource script unchanged, and that a control
# character is refused at configure time. Every author name makes a Debian maintainer; a hostile
# maintainer is refused. Every file naming the copyright holder and licence names the About
# window's holder and the build's licence, with its text.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DCXX=... [-DWINDRES=...] [-DXMLLINT=...]
#         [-DPERL=...] -P settings_reach_their_files.cmake
# Modes:
#   -DREFUSE_CODE=N          only check a homepage containing character code N; prints
#                            "accepted" if it passes
#   -DMAINTAINER_ONLY=ON     only make the Debian maintainer from the -DTAVRIN_* settings;
#                            prints "accepted: " and the maintainer
#   -DLICENCE_FILES_INTO=DIR only write the files that name the licence into DIR
# PERL is a perl with Email::Address::XS, which lintian uses to read a Maintainer field.
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/SettingsFiles.cmake)

if(DEFINED REFUSE_CODE)
    string(ASCII ${REFUSE_CODE} character)
    set(TAVRIN_HOMEPAGE "https://www.example.org/${character}x")
    tavrin_refuse_control_characters(TAVRIN_HOMEPAGE)
    message(STATUS "accepted")
    return()
endif()
if(MAINTAINER_ONLY)
    tavrin_debian_maintainer(maintainer)
    message(STATUS "accepted: ${maintainer}")
    return()
endif()
if(DEFINED LICENCE_FILES_INTO)
    tavrin_configure_debian_copyright(${LICENCE_FILES_INTO}/copyright)
    tavrin_configure_windows_texts(${LICENCE_FILES_INTO} licence_text)
    message(STATUS "made, the licence's text in '${licence_text}'")
    return()
endif()

# Reports a failed check and lets the others run; the script then ends with an error.
function(fail)
    string(JOIN "" text ${ARGN})
    message(SEND_ERROR "${text}")
endfunction()

# Control characters are refused with a message naming the setting; a space is accepted.
foreach(code 9 10 13 31 127 32)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DREFUSE_CODE=${code}
                            -P ${CMAKE_CURRENT_LIST_FILE}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(code EQUAL 32)
        if(NOT result EQUAL 0 OR NOT output MATCHES "accepted")
            fail("a homepage with a space was refused:\n${output}")
        endif()
    elseif(result EQUAL 0 OR NOT output MATCHES "TAVRIN_HOMEPAGE contains a control character")
        fail("a homepage with the character of code ${code} was not refused:\n${output}")
    endif()
endforeach()

# The real project refuses one too, before building anything.
string(ASCII 10 newline)
file(REMOVE_RECURSE ${WORK_DIR}/refused)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/refused
                        -DTAVRIN_BUILD_UI=OFF -DTAVRIN_BUILD_TESTS=OFF
                        "-DTAVRIN_AUTHOR_NAME=Erika${newline}Mustermann"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0 OR NOT output MATCHES "TAVRIN_AUTHOR_NAME contains a control character")
    fail("configuring with a line break in the author's name did not fail with the message:\n"
         "${output}")
endif()
# It stays refused: reconfiguring the same folder (`cmake .`) fails too, instead of building
# with what the cache kept of the name (its first line) or the default. Given a new name, it
# configures, and from then on the folder configures without it.
execute_process(COMMAND ${CMAKE_COMMAND} . WORKING_DIRECTORY ${WORK_DIR}/refused
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0 OR NOT output MATCHES "TAVRIN_AUTHOR_NAME was refused")
    fail("configuring again after the refused author's name did not fail with the message:\n"
         "${output}")
endif()
foreach(again "-DTAVRIN_AUTHOR_NAME=Erika Mustermann" "")
    execute_process(COMMAND ${CMAKE_COMMAND} ${again} . WORKING_DIRECTORY ${WORK_DIR}/refused
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    file(STRINGS ${WORK_DIR}/refused/CMakeCache.txt cached REGEX "^TAVRIN_AUTHOR_NAME:")
    if(NOT result EQUAL 0 OR NOT cached STREQUAL "TAVRIN_AUTHOR_NAME:STRING=Erika Mustermann")
        fail("configuring with '${again}' after the name was given anew failed or kept "
             "'${cached}':\n${output}")
    endif()
endforeach()

# The Debian package's Maintainer field: one name and one e-mail address, as Debian's tools
# (and lintian) read it. Each case: maintainer setting | author name | author e-mail | expected
# field. "refused": refused with a message naming TAVRIN_MAINTAINER. "none": the author's
# settings give none, and configuring continues with a warning saying how to set one.
set(hostile_name [[Müller & Söhne, a<b x"y]])
set(maintainer_cases
    # Made from the author's name, quoted if it holds more than words.
    "|Erika Mustermann|erika@example.org|Erika Mustermann <erika@example.org>"
    [[|Erika "Eri" Mustermann & <Söhne>|erika@example.org|"Erika \"Eri\" Mustermann & <Söhne>" <erika@example.org>]]
    [[|Müller & Söhne, a<b x"y|erika@example.org|"Müller & Söhne, a<b x\"y" <erika@example.org>]]
    [[|J. R. Smith|erika@example.org|"J. R. Smith" <erika@example.org>]]
    [[|C:\Temp\ (Chefin) [x]: @home|erika@example.org|"C:\\Temp\\ (Chefin) [x]: @home" <erika@example.org>]]
    "|  Erika  |erika@example.org|Erika <erika@example.org>"
    "|Jürgen O'Brien-Müller & Söhne|jo+o'brien&söhne@example.org|Jürgen O'Brien-Müller & Söhne <jo+o'brien&söhne@example.org>"
    # Author settings that give none.
    "||erika@example.org|none"
    "|   |erika@example.org|none"
    "|Erika|erika at example.org|none"
    "|Erika|erika@example@org|none"
    "|Erika|erika@-example.org|none"
    "|Erika|erika.@example.org|none"
    "|Erika||none"
    # The setting itself, taken as given, whatever the author's name.
    "Jürgen O'Brien-Müller & Söhne <jo+x@mail.example.org>|${hostile_name}|erika@example.org|Jürgen O'Brien-Müller & Söhne <jo+x@mail.example.org>"
    "J. R. Smith <j.r.smith@example.org>||erika@example.org|J. R. Smith <j.r.smith@example.org>"
    # An address allowed in the author's settings is accepted in the setting too.
    "Jürgen <jo+o'brien&söhne@example.org>|Erika|erika@example.org|Jürgen <jo+o'brien&söhne@example.org>"
    [["Mustermann, Erika" <erika@example.org>|x|erika@example.org|"Mustermann, Erika" <erika@example.org>]]
    [["Erika \"Eri\" Mustermann & <Söhne>" <erika@example.org>|x|erika@example.org|"Erika \"Eri\" Mustermann & <Söhne>" <erika@example.org>]]
    # A hostile or broken setting is refused, even if the author's settings would give one.
    "${hostile_name} <m@example.org>|Erika|erika@example.org|refused"
    "Erika Mustermann|Erika|erika@example.org|refused"
    "<erika@example.org>|Erika|erika@example.org|refused"
    " Erika <erika@example.org>|Erika|erika@example.org|refused"
    "Mustermann, Erika <erika@example.org>|Erika|erika@example.org|refused"
    "Erika \"Eri\" Mustermann <erika@example.org>|Erika|erika@example.org|refused"
    [["Erika \"Eri" Mustermann" <erika@example.org>|Erika|erika@example.org|refused]]
    [["Erika\" <erika@example.org>|Erika|erika@example.org|refused]]
    "Erika (Chefin) <erika@example.org>|Erika|erika@example.org|refused"
    "Erika [Chefin] <erika@example.org>|Erika|erika@example.org|refused"
    "Erika: Chefin <erika@example.org>|Erika|erika@example.org|refused"
    "Erika@Home <erika@example.org>|Erika|erika@example.org|refused"
    "Erika\\Home <erika@example.org>|Erika|erika@example.org|refused"
    "Erika <erika at example.org>|Erika|erika@example.org|refused"
    "Erika <erika@example@org>|Erika|erika@example.org|refused"
    "Erika <erika@-example.org>|Erika|erika@example.org|refused"
    "Erika <erika@example.org> <zweite@example.org>|Erika|erika@example.org|refused")
foreach(case IN LISTS maintainer_cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 maintainer)
    list(GET case 1 author)
    list(GET case 2 email)
    list(GET case 3 expected)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DMAINTAINER_ONLY=ON
                            "-DTAVRIN_MAINTAINER=${maintainer}" "-DTAVRIN_AUTHOR_NAME=${author}"
                            "-DTAVRIN_AUTHOR_EMAIL=${email}" -P ${CMAKE_CURRENT_LIST_FILE}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(case_name "the maintainer '${maintainer}' (author '${author}' <${email}>)")
    if(expected STREQUAL "refused")
        if(result EQUAL 0 OR NOT output MATCHES "TAVRIN_MAINTAINER")
            fail("${case_name} was not refused:\n${output}")
        endif()
        continue()
    endif()
    if(NOT result EQUAL 0 OR NOT output MATCHES "accepted: ([^\n]*)")
        fail("${case_name} stopped the configuration:\n${output}")
        continue()
    endif()
    set(made "${CMAKE_MATCH_1}")
    if(expected STREQUAL "none")
        if(NOT made STREQUAL "" OR NOT output MATCHES "Warning.*TAVRIN_MAINTAINER")
            fail("${case_name} made '${made}', or no warning naming TAVRIN_MAINTAINER:\n"
                 "${output}")
        endif()
        continue()
    endif()
    if(NOT made STREQUAL expected)
        fail("${case_name} made '${made}', not '${expected}':\n${output}")
    endif()
    # As lintian reads the field: one valid address with its name; where made from the
    # author's settings, exactly that name and address.
    if(PERL)
        execute_process(COMMAND ${PERL} -MEmail::Address::XS -CSA -e [[
            my @parsed = Email::Address::XS->parse($ARGV[0]);
            print scalar(@parsed), "\n";
            printf "%d\n%s\n%s\n", $_->is_valid, $_->phrase, $_->address for @parsed;
        ]] "${made}" RESULT_VARIABLE result OUTPUT_VARIABLE parsed ERROR_VARIABLE parsed)
        string(STRIP "${author}" name)
        set(field "1\n1\n${name}\n${email}\n")
        if(NOT maintainer STREQUAL "")
            set(field "1\n1\n")
            string(SUBSTRING "${parsed}" 0 4 parsed)
        endif()
        if(NOT result EQUAL 0 OR NOT parsed STREQUAL field)
            fail("${case_name}: lintian's parser reads '${made}' as\n${parsed}")
        endif()
    endif()
endforeach()

# The real project on Linux (where it makes the Debian package) makes a maintainer from a
# hostile author name, and refuses a hostile maintainer setting at configure time.
if(CMAKE_HOST_SYSTEM_NAME STREQUAL "Linux")
    foreach(maintainer "" "${hostile_name} <m@example.org>")
        file(REMOVE_RECURSE ${WORK_DIR}/maintainer)
        execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/maintainer
                                -DTAVRIN_BUILD_UI=OFF -DTAVRIN_BUILD_TESTS=OFF
                                "-DTAVRIN_AUTHOR_NAME=${hostile_name}"
                                "-DTAVRIN_MAINTAINER=${maintainer}"
                        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
        if(maintainer STREQUAL "" AND NOT result EQUAL 0)
            fail("configuring with a hostile author's name and no maintainer failed:\n${output}")
        elseif(NOT maintainer STREQUAL ""
               AND (result EQUAL 0 OR NOT output MATCHES "TAVRIN_MAINTAINER"))
            fail("configuring with a hostile maintainer did not fail:\n${output}")
        endif()
    endforeach()
endif()

# Values with what C++, XML and resource scripts each quote (& < > quotes backslashes), what
# CMake itself might interpret (semicolon, dollar, at sign), and non-ASCII letters.
set(PROJECT_VERSION 1.2.3)
set(PROJECT_VERSION_MAJOR 1)
set(PROJECT_VERSION_MINOR 2)
set(PROJECT_VERSION_PATCH 3)
set(TAVRIN_APP_ID "org.example_test.einheiten-umrechner")
set(TAVRIN_AUTHOR_NAME [[Jürgen "Jo" O'Brien & Söhne <GmbH> C:\Temp\ \"x\\ ${HOME} @x@ 5%;6]])
set(TAVRIN_AUTHOR_EMAIL [[jo+o'brien&söhne@example.org]])
set(TAVRIN_HOMEPAGE [[https://www.example.org/?lang=de&page=1#"a<b>c"\]])
set(TAVRIN_LICENSE [[LicenseRef-a&b<c>]])
set(TAVRIN_SCREENSHOT_URL [[https://www.example.org/s.png?x=1&y='2']])
set(TAVRIN_BUG_TRACKER_URL [[https://www.example.org/issues?q="<new>"&sort='age']])
set(TAVRIN_SOURCE_URL [[https://www.example.org/git/?p=a;b&c=@x@]])
set(TAVRIN_CONTACT_URL [[https://www.example.org/kontakt#Müller&Söhne<]])

# The copyright holder and year from the About window's rights notice.
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${CXX} -std=c++20 -I${SOURCE_DIR}/forms
                        ${CMAKE_CURRENT_LIST_DIR}/print_rights_notice.cpp
                        -o ${WORK_DIR}/print_rights_notice
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${WORK_DIR}/print_rights_notice OUTPUT_VARIABLE rights_notice
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(NOT rights_notice MATCHES "^Copyright © ([0-9]+) (.+)$")
    message(FATAL_ERROR "the About window's rights notice begins '${rights_notice}'")
endif()
set(year "${CMAKE_MATCH_1}")
set(holder "${CMAKE_MATCH_2}")

file(REMOVE_RECURSE ${WORK_DIR}/files)
tavrin_configure_build_values(${WORK_DIR}/files/build_values.h)
tavrin_configure_metainfo(${WORK_DIR}/files/metainfo.xml)
tavrin_configure_resource_script(${WORK_DIR}/files/program.rc
                                 ${SOURCE_DIR}/resources/icons/einheitenumrechner.ico)

# C++: the header compiles without warnings and holds the exact values.
execute_process(COMMAND ${CXX} -std=c++20 -Wall -Wextra -Wpedantic -Werror
                        -I${WORK_DIR}/files ${CMAKE_CURRENT_LIST_DIR}/print_build_values.cpp
                        -o ${WORK_DIR}/files/print_build_values
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    fail("build_values.h does not compile:\n${output}")
else()
    execute_process(COMMAND ${WORK_DIR}/files/print_build_values OUTPUT_VARIABLE printed)
    string(JOIN "\n" expected "${TAVRIN_APP_ID}" "${TAVRIN_AUTHOR_NAME}" "${TAVRIN_AUTHOR_EMAIL}"
                "${TAVRIN_HOMEPAGE}" "${PROJECT_VERSION}")
    if(NOT printed STREQUAL "${expected}\n")
        fail("build_values.h holds\n${printed}instead of\n${expected}")
    endif()
endif()

# XML: well-formed, and each element's text is the exact value.
if(XMLLINT)
    execute_process(COMMAND ${XMLLINT} --noout ${WORK_DIR}/files/metainfo.xml
                    RESULT_VARIABLE result ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        fail("the metainfo is no well-formed XML:\n${output}")
    else()
        foreach(check "id;TAVRIN_APP_ID" "developer_name;holder"
                      "url[@type='homepage'];TAVRIN_HOMEPAGE" "project_license;TAVRIN_LICENSE"
                      "screenshots/screenshot/image;TAVRIN_SCREENSHOT_URL"
                      "url[@type='bugtracker'];TAVRIN_BUG_TRACKER_URL"
                      "url[@type='vcs-browser'];TAVRIN_SOURCE_URL"
                      "url[@type='contact'];TAVRIN_CONTACT_URL")
            list(GET check 0 element)
            list(GET check 1 setting)
            execute_process(COMMAND ${XMLLINT} --xpath "string(/component/${element})"
                                    ${WORK_DIR}/files/metainfo.xml
                            OUTPUT_VARIABLE text)
            string(REGEX REPLACE "\n$" "" text "${text}") # xmllint adds a final newline
            if(NOT text STREQUAL "${${setting}}")
                fail("the metainfo's ${element} is '${text}', not '${${setting}}'")
            endif()
        endforeach()
    endif()
else()
    message(STATUS "No xmllint here: the metainfo was not parsed")
endif()

# A UTF-8 text (at most three bytes per character) as UTF-16LE in lower-case hex, the way a
# compiled resource stores strings.
function(utf16le_hex out text)
    string(HEX "${text}" bytes)
    string(LENGTH "${bytes}" length)
    set(hex "")
    set(at 0)
    while(at LESS length)
        string(SUBSTRING "${bytes}" ${at} 2 byte)
        math(EXPR code "0x${byte}")
        math(EXPR at "${at} + 2")
        if(code GREATER_EQUAL 0xE0)
            set(follow 2)
            math(EXPR code "${code} & 0x0F")
        elseif(code GREATER_EQUAL 0xC0)
            set(follow 1)
            math(EXPR code "${code} & 0x1F")
        else()
            set(follow 0)
        endif()
        foreach(_ RANGE 1 ${follow})
            if(follow EQUAL 0)
                break()
            endif()
            string(SUBSTRING "${bytes}" ${at} 2 byte)
            math(EXPR at "${at} + 2")
            math(EXPR code "(${code} << 6) | (0x${byte} & 0x3F)")
        endforeach()
        math(EXPR low "${code} & 0xFF" OUTPUT_FORMAT HEXADECIMAL)
        math(EXPR high "${code} >> 8" OUTPUT_FORMAT HEXADECIMAL)
        foreach(half low high)
            string(SUBSTRING "${${half}}" 2 -1 digits)
            string(LENGTH "${digits}" n)
            if(n EQUAL 1)
                set(digits "0${digits}")
            endif()
            string(APPEND hex "${digits}")
        endforeach()
    endwhile()
    string(TOLOWER "${hex}" hex)
    set(${out} "${hex}" PARENT_SCOPE)
endfunction()

# Resource script: it compiles, and the compiled version information holds the exact name.
if(WINDRES)
    execute_process(COMMAND ${WINDRES} -i ${WORK_DIR}/files/program.rc
                            -o ${WORK_DIR}/files/program.res
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        fail("the resource script does not compile:\n${output}")
    else()
        file(READ ${WORK_DIR}/files/program.res compiled HEX)
        # The key, its terminator, padding to four bytes, the value and its terminator.
        foreach(check "CompanyName;${holder}" "LegalCopyright;${rights_notice}")
            list(GET check 0 key)
            list(SUBLIST check 1 -1 value) # the name contains a semicolon
            list(JOIN value ";" value)
            utf16le_hex(key_hex "${key}")
            utf16le_hex(value_hex "${value}")
            if(NOT compiled MATCHES "${key_hex}0000(0000)?${value_hex}0000")
                fail("the compiled resources do not hold '${value}' as ${key}")
            endif()
        endforeach()
    endif()
else()
    message(STATUS "No windres here: the resource script was not compiled")
endif()

# The copyright file, LIESMICH.txt and LICENSE.txt name the holder and the build's licence,
# with its text if given. Each case: licence | file with its text (empty: none) | licence name
# in the copyright file | its German words | expected terms in the copyright file (empty: none).
# The program's own licence text comes from LICENSE; another given text is kept exactly as it
# is (CR LF, @, ;).
file(READ ${SOURCE_DIR}/LICENSE tree_licence)
string(FIND "${tree_licence}" "Permission is hereby granted" terms_start)
string(SUBSTRING "${tree_licence}" ${terms_start} -1 mit_terms)
string(STRIP "${mit_terms}" mit_terms)
if(NOT tree_licence MATCHES "^MIT License\n\nCopyright \\(c\\) ${year} ${holder}\n\n")
    fail("LICENSE does not begin with the MIT licence's heading and the rights notice's "
         "holder, Copyright (c) ${year} ${holder}")
endif()
string(ASCII 13 cr)
string(JOIN "${cr}\n" given_licence
    "Example Public Licence" "" "Copyright 2025 Someone Else" "Copyright 2026 ${holder}  " ""
    "You may use this @TAVRIN_HOMEPAGE@; and" "share it." "" "" "Nothing else." "")
file(WRITE ${WORK_DIR}/given-licence.txt "${given_licence}")
set(given_terms "You may use this @TAVRIN_HOMEPAGE@; and\nshare it.\n\n\nNothing else.")
set(licence_cases
    "MIT||Expat|MIT-Lizenz|mit_terms"
    "GPL-3.0-or-later|${WORK_DIR}/given-licence.txt|GPL-3+|GNU General Public License, Version 3 oder neuer|given_terms"
    "LicenseRef-proprietary||LicenseRef-proprietary|keine freie Lizenz, alle Rechte vorbehalten|")
set(TAVRIN_AUTHOR_NAME "Erika Mustermann")
set(TAVRIN_AUTHOR_EMAIL "erika@example.org")
set(TAVRIN_HOMEPAGE "https://www.example.org")
string(ASCII 239 187 191 byte_order_mark)
foreach(case IN LISTS licence_cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 licence)
    list(GET case 1 text_file)
    list(GET case 2 debian_name)
    list(GET case 3 words)
    list(GET case 4 terms_variable)
    set(folder ${WORK_DIR}/licence-${licence})
    file(REMOVE_RECURSE ${folder})
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR}
                            -DLICENCE_FILES_INTO=${folder} "-DTAVRIN_LICENSE=${licence}"
                            "-DTAVRIN_LICENSE_FILE=${text_file}"
                            "-DTAVRIN_AUTHOR_NAME=${TAVRIN_AUTHOR_NAME}"
                            "-DTAVRIN_AUTHOR_EMAIL=${TAVRIN_AUTHOR_EMAIL}"
                            "-DTAVRIN_HOMEPAGE=${TAVRIN_HOMEPAGE}" -P ${CMAKE_CURRENT_LIST_FILE}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        fail("the files naming the licence ${licence} were not made:\n${output}")
        continue()
    endif()
    # Without a licence text, the build continues and warns.
    if(terms_variable STREQUAL "" AND NOT output MATCHES "Warning.*TAVRIN_LICENSE_FILE")
        fail("no warning that the licence ${licence} has no text:\n${output}")
    endif()

    set(expected "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Tavrin Einheitenumrechner
Upstream-Contact: ${TAVRIN_AUTHOR_NAME} <${TAVRIN_AUTHOR_EMAIL}>
Source: ${TAVRIN_HOMEPAGE}

Files: *
Copyright: ${year} ${holder}
License: ${debian_name}
")
    if(NOT terms_variable STREQUAL "")
        # One space before each line, " ." for an empty line (Debian copyright format).
        string(REPLACE "\n" "\n " terms " ${${terms_variable}}")
        string(REGEX REPLACE "\n \n" "\n .\n" terms "${terms}")
        string(REGEX REPLACE "\n \n" "\n .\n" terms "${terms}")
        string(APPEND expected "\nLicense: ${debian_name}\n${terms}\n")
    endif()
    file(READ ${folder}/copyright copyright)
    if(NOT copyright STREQUAL expected)
        fail("the copyright file for ${licence} is\n${copyright}\nnot\n${expected}")
    endif()

    # Compared as bytes: file(READ) drops the CRs.
    file(READ ${folder}/LIESMICH.txt readme HEX)
    set(note "")
    if(NOT terms_variable STREQUAL "")
        set(note " (ihr Wortlaut steht in LICENSE.txt)")
    endif()
    set(lines "Copyright © ${year} ${holder}. Alle Angaben ohne Gewähr.${cr}\nLizenz: ${words}${note}${cr}\n")
    string(HEX "${lines}" lines_hex)
    string(FIND "${readme}" "${lines_hex}" at)
    string(LENGTH "${readme}" readme_end)
    string(LENGTH "${lines_hex}" lines_length)
    math(EXPR at_end "${at} + ${lines_length}")
    if(at EQUAL -1 OR NOT at_end EQUAL readme_end)
        fail("LIESMICH.txt for ${licence} does not end in\n${lines}")
    endif()
    if(terms_variable STREQUAL "")
        if(EXISTS ${folder}/LICENSE.txt)
            fail("a LICENSE.txt for ${licence}, which has no text")
        endif()
    else()
        set(text_file_read "${text_file}")
        if(text_file STREQUAL "")
            set(text_file_read ${SOURCE_DIR}/LICENSE)
        endif()
        file(READ ${text_file_read} text) # drops the CRs
        string(REPLACE "\n" "${cr}\n" text "${byte_order_mark}${text}")
        string(HEX "${text}" text)
        file(READ ${folder}/LICENSE.txt licence_text HEX)
        if(NOT licence_text STREQUAL text)
            fail("LICENSE.txt for ${licence} is not the text of ${text_file_read}, with CR LF")
        endif()
    endif()
endforeach()
