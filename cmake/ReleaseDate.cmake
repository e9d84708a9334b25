# The release's date is the one of the newest entry in the changelog (packaging/linux/
# changelog.in), as Debian's tools take it too: the metainfo's release entry, the RPM spec's
# changelog and winget's release date are written from it, and packages made without
# SOURCE_DATE_EPOCH carry its time.
include_guard(GLOBAL)

# tavrin_release_date(EPOCH out DAY out RPM_DAY out): the date of that entry's trailer line
# " -- Name <address>  Tue, 22 Dec 2026 12:00:00 +0000" as seconds since 1970 (UTC), as
# YYYY-MM-DD and as RPM's changelog writes it ("Tue Dec 22 2026").
function(tavrin_release_date)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "EPOCH;DAY;RPM_DAY" "")
    cmake_path(SET changelog NORMALIZE
               "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../packaging/linux/changelog.in")
    if(NOT CMAKE_SCRIPT_MODE_FILE)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
    endif()
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    file(STRINGS ${changelog} trailer ENCODING UTF-8 LIMIT_COUNT 1
         REGEX "^ -- .*  [A-Z][a-z][a-z], [0-9]")
    if(NOT trailer MATCHES "  (Mon|Tue|Wed|Thu|Fri|Sat|Sun), ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-][0-9][0-9][0-9][0-9])$")
        message(FATAL_ERROR "${changelog}: the newest entry has no date as Debian writes it "
                            "(\"Tue, 22 Dec 2026 12:00:00 +0000\"): '${trailer}'")
    endif()
    set(weekday ${CMAKE_MATCH_1})
    set(month_name ${CMAKE_MATCH_3})
    set(year ${CMAKE_MATCH_4})
    # math() reads "08" as eight: the leading zeros go.
    math(EXPR day "${CMAKE_MATCH_2}")
    math(EXPR hour "${CMAKE_MATCH_5}")
    math(EXPR minute "${CMAKE_MATCH_6}")
    math(EXPR second "${CMAKE_MATCH_7}")
    string(SUBSTRING "${CMAKE_MATCH_8}" 0 1 sign)
    string(SUBSTRING "${CMAKE_MATCH_8}" 1 2 offset_hours)
    string(SUBSTRING "${CMAKE_MATCH_8}" 3 2 offset_minutes)
    math(EXPR offset "${sign}(${offset_hours} * 3600 + ${offset_minutes} * 60)")
    list(FIND months ${month_name} month)
    if(month EQUAL -1)
        message(FATAL_ERROR "${changelog}: no month '${month_name}' in the newest entry's date")
    endif()
    math(EXPR month "${month} + 1")

    # Days since 1970-01-01 of the civil date (Howard Hinnant's days_from_civil).
    set(y ${year})
    if(month LESS_EQUAL 2)
        math(EXPR y "${y} - 1")
        math(EXPR shifted_month "${month} + 9")
    else()
        math(EXPR shifted_month "${month} - 3")
    endif()
    math(EXPR era "${y} / 400")
    math(EXPR year_of_era "${y} - ${era} * 400")
    math(EXPR day_of_year "(153 * ${shifted_month} + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
    math(EXPR epoch "${days} * 86400 + ${hour} * 3600 + ${minute} * 60 + ${second} - ${offset}")

    # The weekday the entry names is the date's (1970-01-01 was a Thursday).
    set(weekdays Thu Fri Sat Sun Mon Tue Wed)
    math(EXPR weekday_index "${days} % 7")
    list(GET weekdays ${weekday_index} computed_weekday)
    if(NOT computed_weekday STREQUAL weekday)
        message(FATAL_ERROR "${changelog}: the newest entry's date is a ${computed_weekday}, "
                            "not a ${weekday}: '${trailer}'")
    endif()

    if(arg_EPOCH)
        set(${arg_EPOCH} ${epoch} PARENT_SCOPE)
    endif()
    set(padded_day ${day})
    if(day LESS 10)
        set(padded_day 0${day})
    endif()
    set(padded_month ${month})
    if(month LESS 10)
        set(padded_month 0${month})
    endif()
    if(arg_DAY)
        set(${arg_DAY} "${year}-${padded_month}-${padded_day}" PARENT_SCOPE)
    endif()
    if(arg_RPM_DAY)
        set(${arg_RPM_DAY} "${weekday} ${month_name} ${padded_day} ${year}" PARENT_SCOPE)
    endif()
endfunction()
