# Checks that settings some file cannot carry are refused at configure time, each with a
# message naming it: a homepage or release address that is not http(s) with a host without
# spaces, an invalid e-mail address, a name of more than one line, any invalid UTF-8. Values
# every file can carry are accepted.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -P unfit_settings_are_refused.cmake
# With -DCHECK_ONLY=ON it only checks the given -DTAVRIN_* settings, as the project does, and
# prints "accepted" if they pass.
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/SettingsFiles.cmake)

tavrin_web_address_settings(web_addresses)
if(CHECK_ONLY)
    # Settings not given get valid values.
    foreach(setting IN LISTS web_addresses)
        if(NOT DEFINED ${setting})
            set(${setting} "https://tavrin.de/${setting}")
        endif()
    endforeach()
    foreach(pair "TAVRIN_AUTHOR_EMAIL;info@tavrin.de" "TAVRIN_AUTHOR_NAME;Tavrin")
        list(GET pair 0 setting)
        if(NOT DEFINED ${setting})
            list(GET pair 1 ${setting})
        endif()
    endforeach()
    tavrin_refuse_unfit_settings(WEB_ADDRESSES ${web_addresses}
                                 EMAIL_ADDRESSES TAVRIN_AUTHOR_EMAIL NAMES TAVRIN_AUTHOR_NAME
                                 TEXTS ${TAVRIN_SETTINGS})
    message(STATUS "accepted")
    return()
endif()

function(fail)
    string(JOIN "" text ${ARGN})
    message(SEND_ERROR "${text}")
endfunction()

# Invalid UTF-8: a lone continuation byte, a lead byte without its continuation, an overlong
# "/", a surrogate (U+D800), and a code above U+10FFFF.
foreach(name continuation lonely overlong surrogate beyond)
    set(${name} "")
endforeach()
string(ASCII 128 continuation)
string(ASCII 195 lonely)
foreach(pair "overlong;192;175" "surrogate;237;160;128" "beyond;244;144;128;128")
    list(POP_FRONT pair name)
    foreach(code IN LISTS pair)
        string(ASCII ${code} byte)
        string(APPEND ${name} "${byte}")
    endforeach()
endforeach()
string(REPEAT "ä" 80 long_name)

# Each case: the setting, its value, and whether it is accepted.
set(cases
    "TAVRIN_HOMEPAGE|https://tavrin.de/einheitenumrechner|taken"
    "TAVRIN_HOMEPAGE|http://tavrin.de|taken"
    "TAVRIN_HOMEPAGE|https://www.example.org:8080/?lang=de&page=1#\"a<b>c\"|taken"
    "TAVRIN_HOMEPAGE|https://tavrin.de/Maßeinheiten/°Réaumur|taken"
    "TAVRIN_HOMEPAGE|https://tavrin.de/einheiten umrechner|refused"
    "TAVRIN_HOMEPAGE| https://tavrin.de|refused"
    "TAVRIN_HOMEPAGE|https://tavrin.de/${continuation}|refused"
    "TAVRIN_HOMEPAGE|-https://tavrin.de|refused"
    "TAVRIN_HOMEPAGE|--help|refused"
    "TAVRIN_HOMEPAGE|javascript:alert(1)|refused"
    "TAVRIN_HOMEPAGE|file:///etc/passwd|refused"
    "TAVRIN_HOMEPAGE|ftp://tavrin.de|refused"
    "TAVRIN_HOMEPAGE|tavrin.de|refused"
    "TAVRIN_HOMEPAGE|https://|refused"
    "TAVRIN_HOMEPAGE|https:///etc/passwd|refused"
    "TAVRIN_HOMEPAGE|https://-tavrin.de|refused"
    "TAVRIN_HOMEPAGE||refused"
    "TAVRIN_RELEASE_URL|https://tavrin.de/downloads/|taken"
    "TAVRIN_RELEASE_URL|https://tavrin.de/down loads|refused"
    "TAVRIN_RELEASE_URL|file:///srv/downloads|refused"
    "TAVRIN_SCREENSHOT_URL|https://tavrin.de/s.png?x=1&y='2'|taken"
    "TAVRIN_SCREENSHOT_URL|javascript:void(0)|refused"
    "TAVRIN_AUTHOR_EMAIL|info@tavrin.de|taken"
    "TAVRIN_AUTHOR_EMAIL|jo+o'brien&söhne@mail.tavrin.de|taken"
    "TAVRIN_AUTHOR_EMAIL|info at tavrin.de|refused"
    "TAVRIN_AUTHOR_EMAIL|info@tavrin@de|refused"
    "TAVRIN_AUTHOR_EMAIL|info@-tavrin.de|refused"
    "TAVRIN_AUTHOR_EMAIL|info.@tavrin.de|refused"
    "TAVRIN_AUTHOR_EMAIL|Tavrin <info@tavrin.de>|refused"
    "TAVRIN_AUTHOR_EMAIL|info@tavrin.de ?subject=x|refused"
    "TAVRIN_AUTHOR_EMAIL|-info@tavrin.de|taken"
    "TAVRIN_AUTHOR_EMAIL|info${continuation}@tavrin.de|refused"
    "TAVRIN_AUTHOR_EMAIL||refused"
    "TAVRIN_AUTHOR_NAME|Tavrin Softwareentwicklung|taken"
    "TAVRIN_AUTHOR_NAME|Jürgen O'Brien-Müller & Söhne <\"Ω\">|taken"
    "TAVRIN_AUTHOR_NAME|${long_name}|taken"
    "TAVRIN_AUTHOR_NAME|${long_name}x|refused"
    "TAVRIN_AUTHOR_NAME|Müller${lonely}|refused"
    "TAVRIN_AUTHOR_NAME|${overlong}|refused"
    "TAVRIN_AUTHOR_NAME|x${surrogate}|refused"
    "TAVRIN_AUTHOR_NAME|x${beyond}|refused"
    "TAVRIN_AUTHOR_NAME|Emoji 😀|taken"
    "TAVRIN_MAINTAINER|M${lonely} <m@tavrin.de>|refused"
    "TAVRIN_LICENSE|MIT${continuation}|refused")
# Every web address among the settings, a new one too, is checked as one.
foreach(setting IN LISTS web_addresses)
    list(APPEND cases "${setting}|https://tavrin.de/x|taken" "${setting}|javascript:alert(1)|refused")
endforeach()
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 setting)
    list(GET case 1 value)
    list(GET case 2 expected)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DCHECK_ONLY=ON
                            "-D${setting}=${value}" -P ${CMAKE_CURRENT_LIST_FILE}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(expected STREQUAL "taken")
        if(NOT result EQUAL 0 OR NOT output MATCHES "accepted")
            fail("${setting} '${value}' was refused:\n${output}")
        endif()
    elseif(result EQUAL 0 OR NOT output MATCHES "${setting} is")
        fail("${setting} '${value}' was not refused with a message naming it:\n${output}")
    endif()
endforeach()

# The project refuses them at configure time, each by name, before building anything; and it
# accepts realistic release settings.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/refused
                        -DTAVRIN_BUILD_UI=OFF -DTAVRIN_BUILD_TESTS=OFF
                        "-DTAVRIN_HOMEPAGE=https://tavrin.de/einheiten umrechner"
                        "-DTAVRIN_RELEASE_URL=file:///srv/downloads"
                        "-DTAVRIN_AUTHOR_EMAIL=info at tavrin.de"
                        "-DTAVRIN_AUTHOR_NAME=Müller${lonely}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
foreach(setting TAVRIN_HOMEPAGE TAVRIN_RELEASE_URL TAVRIN_AUTHOR_EMAIL TAVRIN_AUTHOR_NAME)
    if(result EQUAL 0 OR NOT output MATCHES "${setting} is")
        fail("configuring with an unfit ${setting} did not fail naming it:\n${output}")
    endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/taken
                        -DTAVRIN_BUILD_UI=OFF -DTAVRIN_BUILD_TESTS=OFF
                        "-DTAVRIN_HOMEPAGE=https://tavrin.de/einheitenumrechner"
                        "-DTAVRIN_AUTHOR_NAME=Tavrin Softwareentwicklung"
                        "-DTAVRIN_AUTHOR_EMAIL=info@tavrin.de"
                        "-DTAVRIN_APP_ID=de.tavrin.einheitenumrechner"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    fail("configuring with a real release's settings failed:\n${output}")
endif()
