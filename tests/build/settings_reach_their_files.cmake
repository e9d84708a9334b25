# Build settings full of the characters each file quotes differently reach the C++ header, the
# AppStream metainfo and the Windows resource script unchanged, and one with a control
# character is refused when configuring.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DCXX=... [-DWINDRES=...] [-DXMLLINT=...]
#         -P settings_reach_their_files.cmake
# With -DREFUSE_CODE=N it only checks a homepage holding the character of code N, and says
# "accepted" when that passes; with -DMAINTAINER_ONLY=ON it only makes the Debian package's
# maintainer from the -DTAVRIN_* settings given, and says "accepted: " and it.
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

# Each failed check is reported and the others still run; the script then ends in error.
function(fail)
    string(JOIN "" text ${ARGN})
    message(SEND_ERROR "${text}")
endfunction()

# Control characters are refused, with a message naming the setting; a space is not.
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

# The real project refuses one too, before it builds anything.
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
# It stays refused: configuring the same folder again, as `cmake .` does, fails too, rather than
# building with what the cache kept of the name (its first line) or with the default; given
# anew, the name is taken, and from then on the folder configures without it.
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
# (and lintian) read it. Each case: the maintainer setting, the author's name, the expected
# field, or nothing where the value must be refused with a message naming TAVRIN_MAINTAINER.
set(hostile_name [[Müller & Söhne, a<b x"y]])
set(maintainer_cases
    "|Erika Mustermann|Erika Mustermann <erika@example.org>"
    "Jürgen O'Brien-Müller & Söhne <jo+x@mail.example.org>|${hostile_name}|Jürgen O'Brien-Müller & Söhne <jo+x@mail.example.org>"
    "J. R. Smith <j.r.smith@example.org>||J. R. Smith <j.r.smith@example.org>"
    "||"
    "|${hostile_name}|"
    "${hostile_name} <m@example.org>||"
    "Erika Mustermann||"
    "<erika@example.org>||"
    " Erika <erika@example.org>||"
    "Mustermann, Erika <erika@example.org>||"
    "Erika \"Eri\" Mustermann <erika@example.org>||"
    "Erika (Chefin) <erika@example.org>||"
    "Erika [Chefin] <erika@example.org>||"
    "Erika: Chefin <erika@example.org>||"
    "Erika@Home <erika@example.org>||"
    "Erika\\Home <erika@example.org>||"
    "Erika <erika at example.org>||"
    "Erika <erika@example@org>||"
    "Erika <erika@-example.org>||"
    "Erika <erika@example.org> <zweite@example.org>||")
foreach(case IN LISTS maintainer_cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 maintainer)
    list(GET case 1 author)
    list(GET case 2 expected)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DMAINTAINER_ONLY=ON
                            "-DTAVRIN_MAINTAINER=${maintainer}" "-DTAVRIN_AUTHOR_NAME=${author}"
                            -DTAVRIN_AUTHOR_EMAIL=erika@example.org -P ${CMAKE_CURRENT_LIST_FILE}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(expected STREQUAL "")
        if(result EQUAL 0 OR NOT output MATCHES "TAVRIN_MAINTAINER")
            fail("the maintainer '${maintainer}' (author '${author}') was not refused:\n${output}")
        endif()
    elseif(NOT result EQUAL 0 OR NOT output MATCHES "accepted: ([^\n]*)"
           OR NOT CMAKE_MATCH_1 STREQUAL expected)
        fail("the maintainer '${maintainer}' (author '${author}') did not give '${expected}':\n"
             "${output}")
    endif()
endforeach()

# The real project on Linux, where it makes the Debian package, refuses a hostile author's
# name as maintainer when configuring, and takes it with a maintainer of its own.
if(CMAKE_HOST_SYSTEM_NAME STREQUAL "Linux")
    foreach(maintainer "" "Erika Mustermann <erika@example.org>")
        file(REMOVE_RECURSE ${WORK_DIR}/maintainer)
        execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/maintainer
                                -DTAVRIN_BUILD_UI=OFF -DTAVRIN_BUILD_TESTS=OFF
                                "-DTAVRIN_AUTHOR_NAME=${hostile_name}"
                                "-DTAVRIN_MAINTAINER=${maintainer}"
                        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
        if(maintainer STREQUAL "" AND (result EQUAL 0 OR NOT output MATCHES "TAVRIN_MAINTAINER"))
            fail("configuring with a hostile author's name and no maintainer did not fail:\n"
                 "${output}")
        elseif(NOT maintainer STREQUAL "" AND NOT result EQUAL 0)
            fail("configuring with a maintainer of its own failed:\n${output}")
        endif()
    endforeach()
endif()

# Values with what C++, XML and resource scripts each quote: & < > quotes, backslashes, and
# what CMake itself might read (semicolon, dollar, at sign), and letters beyond ASCII.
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

file(REMOVE_RECURSE ${WORK_DIR}/files)
tavrin_configure_build_values(${WORK_DIR}/files/build_values.h)
tavrin_configure_metainfo(${WORK_DIR}/files/metainfo.xml)
tavrin_configure_resource_script(${WORK_DIR}/files/program.rc
                                 ${SOURCE_DIR}/resources/icons/einheitenumrechner.ico)

# C++: the header compiles without a warning and holds the values exactly.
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

# XML: well-formed, and each element's text is the value.
if(XMLLINT)
    execute_process(COMMAND ${XMLLINT} --noout ${WORK_DIR}/files/metainfo.xml
                    RESULT_VARIABLE result ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        fail("the metainfo is no well-formed XML:\n${output}")
    else()
        foreach(check "id;TAVRIN_APP_ID" "developer_name;TAVRIN_AUTHOR_NAME"
                      "url[@type='homepage'];TAVRIN_HOMEPAGE" "project_license;TAVRIN_LICENSE"
                      "screenshots/screenshot/image;TAVRIN_SCREENSHOT_URL")
            list(GET check 0 element)
            list(GET check 1 setting)
            execute_process(COMMAND ${XMLLINT} --xpath "string(/component/${element})"
                                    ${WORK_DIR}/files/metainfo.xml
                            OUTPUT_VARIABLE text)
            string(REGEX REPLACE "\n$" "" text "${text}") # xmllint ends what it prints with one
            if(NOT text STREQUAL "${${setting}}")
                fail("the metainfo's ${element} is '${text}', not '${${setting}}'")
            endif()
        endforeach()
    endif()
else()
    message(STATUS "No xmllint here: the metainfo was not parsed")
endif()

# The UTF-16LE of a UTF-8 text (no more than three bytes a character), as lower-case hex: how
# a compiled resource holds its strings.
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

# Resource script: it compiles, and the compiled version information holds the name exactly.
if(WINDRES)
    execute_process(COMMAND ${WINDRES} -i ${WORK_DIR}/files/program.rc
                            -o ${WORK_DIR}/files/program.res
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        fail("the resource script does not compile:\n${output}")
    else()
        file(READ ${WORK_DIR}/files/program.res compiled HEX)
        # The key, its terminator and padding to four bytes, the value and its terminator.
        foreach(check "CompanyName;${TAVRIN_AUTHOR_NAME}"
                      "LegalCopyright;Copyright © 2026 ${TAVRIN_AUTHOR_NAME}")
            list(GET check 0 key)
            list(SUBLIST check 1 -1 value) # the name holds a semicolon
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
