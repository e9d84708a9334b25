# Reads NEWS.md, the single record of releases in German and English (its top comment gives
# the format). cmake/Changelog.cmake turns it into the packages' files.
include_guard(GLOBAL)

# The longest item line, in characters: with the "  * " of the Debian changelog it makes the 80
# that Debian's tools allow.
set(TAVRIN_NEWS_LINE_LIMIT 76)

# tavrin_read_news(PREFIX): NEWS.md read into the caller's variables
#   PREFIX_versions                 the versions, newest first
#   PREFIX_<version>_day            its release day, YYYY-MM-DD
#   PREFIX_<version>_<language>     its number of items in that language (german, english)
#   PREFIX_<version>_<language>_<n> item n (from 1), its lines joined by newlines
# Anything the format forbids is a fatal error that names the line.
function(tavrin_read_news prefix)
    cmake_path(SET news NORMALIZE "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../NEWS.md")
    if(NOT CMAKE_SCRIPT_MODE_FILE)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${news})
    endif()
    file(READ ${news} rest)
    string(ASCII 128 first_continuation)
    string(ASCII 191 last_continuation)

    set(versions "")
    set(version "")
    set(language "")
    set(in_comment OFF)
    set(number 0)
    # Split by hand, not as a CMake list, which would misread a ';' or '[' in a line.
    while(NOT rest STREQUAL "")
        math(EXPR number "${number} + 1")
        string(FIND "${rest}" "\n" end)
        if(end EQUAL -1)
            set(line "${rest}")
            set(rest "")
        else()
            string(SUBSTRING "${rest}" 0 ${end} line)
            math(EXPR end "${end} + 1")
            string(SUBSTRING "${rest}" ${end} -1 rest)
        endif()
        set(where "NEWS.md, line ${number}")

        if(in_comment)
            if(line MATCHES "-->")
                set(in_comment OFF)
            endif()
            continue()
        endif()
        if(line MATCHES "^[ \t\r]*$")
            continue()
        elseif(line MATCHES "^<!--")
            if(NOT line MATCHES "-->")
                set(in_comment ON)
            endif()
        elseif(line MATCHES "^# " AND versions STREQUAL "")
            # The title.
        elseif(line MATCHES "^## ")
            set(two "[0-9][0-9]")
            set(version_pattern "[0-9]+\\.[0-9]+\\.[0-9]+")
            set(heading_pattern "^## (${version_pattern}) \\((${two}${two})-(${two})-(${two})\\)$")
            if(NOT line MATCHES "${heading_pattern}")
                message(FATAL_ERROR "${where}: a version's heading is \"## 1.2.3 (2027-01-31)\", "
                                    "not \"${line}\"")
            endif()
            set(new_version ${CMAKE_MATCH_1})
            set(day "${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}")
            _tavrin_news_check_day(${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} "${where}")
            if(NOT version STREQUAL "")
                _tavrin_news_check_version("${version}" "${where}")
                if(NOT version VERSION_GREATER new_version
                   OR day STRGREATER "${${prefix}_${version}_day}")
                    message(FATAL_ERROR "${where}: ${new_version} of ${day} stands after "
                                        "${version} of ${${prefix}_${version}_day}: the newest "
                                        "version comes first")
                endif()
            endif()
            set(version ${new_version})
            list(APPEND versions ${version})
            set(${prefix}_${version}_day "${day}")
            set(${prefix}_${version}_day "${day}" PARENT_SCOPE)
            set(${prefix}_${version}_german 0)
            set(${prefix}_${version}_english 0)
            set(language "")
        elseif(line MATCHES "^### (Deutsch|English)$")
            set(heading ${CMAKE_MATCH_1})
            if(version STREQUAL "" OR (heading STREQUAL "Deutsch" AND NOT language STREQUAL "")
               OR (heading STREQUAL "English" AND NOT language STREQUAL "german"))
                message(FATAL_ERROR "${where}: each version has \"### Deutsch\" and then "
                                    "\"### English\" under its heading")
            endif()
            if(heading STREQUAL "English" AND ${prefix}_${version}_german EQUAL 0)
                message(FATAL_ERROR "${where}: ${version} has no German item")
            endif()
            set(language german)
            if(heading STREQUAL "English")
                set(language english)
            endif()
        elseif(line MATCHES "^(- |  )(.*)$")
            set(start "${CMAKE_MATCH_1}")
            set(text "${CMAKE_MATCH_2}")
            set(count ${${prefix}_${version}_${language}})
            if(language STREQUAL "" OR (start STREQUAL "  " AND count EQUAL 0))
                message(FATAL_ERROR "${where}: an item stands in a version's German or English "
                                    "list and begins with \"- \"")
            endif()
            if(text MATCHES "^[ \t]" OR text MATCHES "[ \t\r]$" OR text STREQUAL "")
                message(FATAL_ERROR "${where}: an item's line has no spaces before or after "
                                    "its text, and is not empty")
            endif()
            # Count characters, not bytes: drop UTF-8 continuation bytes first.
            string(REGEX REPLACE "[${first_continuation}-${last_continuation}]" "" letters
                   "${text}")
            string(LENGTH "${letters}" length)
            if(length GREATER TAVRIN_NEWS_LINE_LIMIT)
                message(FATAL_ERROR "${where}: an item's line holds at most "
                                    "${TAVRIN_NEWS_LINE_LIMIT} characters, this one ${length}")
            endif()
            set(item ${prefix}_${version}_${language})
            if(start STREQUAL "- ")
                math(EXPR count "${count} + 1")
                set(${item} ${count})
                set(${item}_${count} "${text}")
            else()
                string(APPEND ${item}_${count} "\n${text}")
            endif()
            set(${item}_${count} "${${item}_${count}}" PARENT_SCOPE)
        else()
            message(FATAL_ERROR "${where}: NEWS.md has version headings, \"### Deutsch\" and "
                                "\"### English\" and their items, not \"${line}\" (its comment "
                                "at the top says how it is written)")
        endif()
        if(NOT version STREQUAL "")
            set(${prefix}_${version}_german ${${prefix}_${version}_german} PARENT_SCOPE)
            set(${prefix}_${version}_english ${${prefix}_${version}_english} PARENT_SCOPE)
        endif()
    endwhile()
    if(in_comment)
        message(FATAL_ERROR "NEWS.md: a comment is not closed by \"-->\"")
    endif()
    if(version STREQUAL "")
        message(FATAL_ERROR "NEWS.md has no version")
    endif()
    _tavrin_news_check_version("${version}" "NEWS.md, at its end")
    set(${prefix}_versions "${versions}" PARENT_SCOPE)
endfunction()

# Fails unless the version has items in both languages.
macro(_tavrin_news_check_version version where)
    foreach(_language german english)
        if(${prefix}_${version}_${_language} EQUAL 0)
            message(FATAL_ERROR "${where}: ${version} has no ${_language} item (under "
                                "\"### Deutsch\" and \"### English\")")
        endif()
    endforeach()
endmacro()

# Fails unless the date exists in the calendar.
function(_tavrin_news_check_day year month day where)
    math(EXPR year "${year}")
    math(EXPR month "${month}") # "08" is eight
    math(EXPR day "${day}")
    set(lengths 31 28 31 30 31 30 31 31 30 31 30 31)
    if(month GREATER_EQUAL 1 AND month LESS_EQUAL 12)
        math(EXPR index "${month} - 1")
        list(GET lengths ${index} length)
        math(EXPR by4 "${year} % 4")
        math(EXPR by100 "${year} % 100")
        math(EXPR by400 "${year} % 400")
        if(month EQUAL 2 AND by4 EQUAL 0 AND (NOT by100 EQUAL 0 OR by400 EQUAL 0))
            set(length 29)
        endif()
        if(day GREATER_EQUAL 1 AND day LESS_EQUAL length)
            return()
        endif()
    endif()
    message(FATAL_ERROR "${where}: the release's day is no day of the calendar")
endfunction()

# tavrin_require_news_of(VERSION): fails unless NEWS.md's newest section is for VERSION.
function(tavrin_require_news_of version)
    tavrin_read_news(news)
    list(GET news_versions 0 newest)
    if(NOT newest STREQUAL version)
        message(FATAL_ERROR "VERSION says ${version}, but the newest section of NEWS.md is "
                            "${newest}: add a section \"## ${version} (YYYY-MM-DD)\" at its top, "
                            "with what the release changes in German and in English.")
    endif()
endfunction()
