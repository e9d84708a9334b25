# Checks that a release names every setting that is still a placeholder: an address at an
# example domain (example.org, .com, .net), the id org.example.*, the default author name.
# Realistic release settings pass. Read as tools/release reads them, from the values a
# configured build writes (packaging/placeholder_settings.cmake).
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -P placeholders_are_refused.cmake
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/SettingsFiles.cmake)

function(fail)
    string(JOIN "" text ${ARGN})
    message(SEND_ERROR "${text}")
endfunction()

# Realistic release settings; each case changes one of them.
set(release_settings
    "TAVRIN_AUTHOR_NAME|Tavrin Softwareentwicklung"
    "TAVRIN_AUTHOR_EMAIL|info@tavrin.de"
    "TAVRIN_HOMEPAGE|https://tavrin.de/einheitenumrechner"
    "TAVRIN_APP_ID|de.tavrin.einheitenumrechner"
    "TAVRIN_LICENSE|MIT"
    "TAVRIN_SCREENSHOT_URL|https://tavrin.de/einheitenumrechner/screenshots/main-window.png"
    "TAVRIN_MAINTAINER|"
    "TAVRIN_RELEASE_URL|https://tavrin.de/einheitenumrechner/downloads")
# Each case: the setting, its value, and whether a release refuses it.
set(cases
    "TAVRIN_HOMEPAGE|https://www.example.org|refused"
    "TAVRIN_HOMEPAGE|https://example.com/einheitenumrechner|refused"
    "TAVRIN_HOMEPAGE|HTTPS://WWW.EXAMPLE.NET/|refused"
    "TAVRIN_HOMEPAGE|https://downloads.example.org:8080/x|refused"
    "TAVRIN_HOMEPAGE|https://user@example.org/|refused"
    "TAVRIN_HOMEPAGE|https://example.organic.de|published"
    "TAVRIN_HOMEPAGE|https://myexample.org|published"
    "TAVRIN_HOMEPAGE|https://tavrin.de/example.org|published"
    "TAVRIN_HOMEPAGE|https://example.de|published"
    "TAVRIN_RELEASE_URL|https://www.example.org/downloads|refused"
    "TAVRIN_SCREENSHOT_URL|https://example.net/s.png|refused"
    "TAVRIN_AUTHOR_EMAIL|erika.mustermann@example.org|refused"
    "TAVRIN_AUTHOR_EMAIL|info@mail.example.com|refused"
    "TAVRIN_AUTHOR_EMAIL|example.org@tavrin.de|published"
    "TAVRIN_APP_ID|org.example.einheitenumrechner|refused"
    "TAVRIN_APP_ID|org.examples.einheitenumrechner|published"
    "TAVRIN_AUTHOR_NAME|Erika Mustermann|refused"
    "TAVRIN_AUTHOR_NAME|Erika Musterfrau|published"
    "TAVRIN_MAINTAINER|Erika Mustermann <erika@tavrin.de>|refused"
    "TAVRIN_MAINTAINER|Tavrin <pakete@example.net>|refused"
    "TAVRIN_MAINTAINER|Tavrin <pakete@tavrin.de>|published")
foreach(case IN ITEMS "|||published" LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 changed)
    list(GET case 1 changed_value)
    list(GET case 2 expected)
    set(values "set(TAVRIN_SETTINGS ${TAVRIN_SETTINGS})\n")
    foreach(setting IN LISTS release_settings)
        string(REPLACE "|" ";" setting "${setting}")
        list(GET setting 0 name)
        list(GET setting 1 value)
        if(name STREQUAL changed)
            set(value "${changed_value}")
        endif()
        tavrin_cmake_literal(value "${value}")
        string(APPEND values "set(${name} ${value})\n")
    endforeach()
    file(WRITE ${WORK_DIR}/channel_values.cmake "${values}")
    file(REMOVE ${WORK_DIR}/placeholders)
    execute_process(COMMAND ${CMAKE_COMMAND} -DVALUES=${WORK_DIR}/channel_values.cmake
                            -DOUTPUT=${WORK_DIR}/placeholders
                            -P ${SOURCE_DIR}/packaging/placeholder_settings.cmake
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    file(READ ${WORK_DIR}/placeholders placeholders)
    set(case_name "${changed} '${changed_value}'")
    if(NOT result EQUAL 0)
        fail("the placeholders of ${case_name} could not be found:\n${output}")
    elseif(expected STREQUAL "published" AND NOT placeholders STREQUAL "")
        fail("${case_name} was taken for a placeholder:\n${placeholders}")
    elseif(expected STREQUAL "refused" AND NOT placeholders MATCHES "^${changed} is [^\n]*\n$")
        fail("${case_name} was not named as a placeholder, alone:\n${placeholders}")
    endif()
endforeach()

