# The changelog (packaging/linux/changelog.in, in Debian's format) is the one record of the
# releases: the release's date is its newest entry's, as Debian's tools take it too. The
# metainfo's release entry, winget's release date and the RPM recipe's changelog are written from
# it, and packages made without SOURCE_DATE_EPOCH carry its time.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/EscapeSettings.cmake)

# The days since 1970-01-01 of a civil date (Howard Hinnant's days_from_civil).
function(_tavrin_days_from_civil year month day out)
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
    math(EXPR day_of_era
         "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
    set(${out} ${days} PARENT_SCOPE)
endfunction()

# The date of an entry's trailer line " -- Name <address>  Tue, 22 Dec 2026 12:00:00 +0000":
# in <prefix>_epoch the seconds since 1970 (UTC), in <prefix>_day YYYY-MM-DD and in
# <prefix>_rpm_day as RPM's changelog writes it ("Tue Dec 22 2026"), both the author's day.
function(_tavrin_changelog_date trailer prefix)
    set(two "[0-9][0-9]")
    set(date_regex "(Mon|Tue|Wed|Thu|Fri|Sat|Sun), ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9]+)")
    set(time_regex "(${two}):(${two}):(${two}) ([+-]${two}${two})")
    if(NOT trailer MATCHES "  ${date_regex} ${time_regex}$")
        message(FATAL_ERROR "The changelog has an entry without a date as Debian writes it "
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
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months ${month_name} month)
    if(month EQUAL -1)
        message(FATAL_ERROR "The changelog names no month '${month_name}': '${trailer}'")
    endif()
    math(EXPR month "${month} + 1")

    _tavrin_days_from_civil(${year} ${month} ${day} days)

    # The weekday the entry names is the date's (1970-01-01 was a Thursday).
    set(weekdays Thu Fri Sat Sun Mon Tue Wed)
    math(EXPR weekday_index "${days} % 7")
    list(GET weekdays ${weekday_index} computed_weekday)
    if(NOT computed_weekday STREQUAL weekday)
        message(FATAL_ERROR "The changelog dates an entry on a ${weekday}, but the day is a "
                            "${computed_weekday}: '${trailer}'")
    endif()

    set(padded_day ${day})
    if(day LESS 10)
        set(padded_day 0${day})
    endif()
    set(padded_month ${month})
    if(month LESS 10)
        set(padded_month 0${month})
    endif()
    math(EXPR epoch "${days} * 86400 + ${hour} * 3600 + ${minute} * 60 + ${second} - ${offset}")
    set(${prefix}_epoch ${epoch} PARENT_SCOPE)
    set(${prefix}_day "${year}-${padded_month}-${padded_day}" PARENT_SCOPE)
    set(${prefix}_rpm_day "${weekday} ${month_name} ${padded_day} ${year}" PARENT_SCOPE)
endfunction()

# The changelog's lines, UTF-8, its template's @...@ left as they stand.
function(_tavrin_changelog_lines out)
    cmake_path(SET changelog NORMALIZE
               "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../packaging/linux/changelog.in")
    if(NOT CMAKE_SCRIPT_MODE_FILE)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
    endif()
    file(STRINGS ${changelog} lines ENCODING UTF-8)
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# tavrin_release_date(EPOCH out DAY out RPM_DAY out): the date of the newest entry, as above.
function(tavrin_release_date)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "EPOCH;DAY;RPM_DAY" "")
    _tavrin_changelog_lines(lines)
    foreach(line IN LISTS lines)
        if(line MATCHES "^ -- ")
            _tavrin_changelog_date("${line}" newest)
            foreach(form EPOCH DAY RPM_DAY)
                string(TOLOWER ${form} suffix)
                if(arg_${form})
                    set(${arg_${form}} "${newest_${suffix}}" PARENT_SCOPE)
                endif()
            endforeach()
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "The changelog has no entry")
endfunction()

# tavrin_rpm_day(DAY OUT): the day YYYY-MM-DD as an RPM recipe's %changelog writes it,
# "Tue Dec 22 2026".
function(tavrin_rpm_day day out)
    if(NOT day MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        message(FATAL_ERROR "'${day}' is no day YYYY-MM-DD")
    endif()
    set(year ${CMAKE_MATCH_1})
    set(padded_day ${CMAKE_MATCH_3})
    math(EXPR month "${CMAKE_MATCH_2}")
    math(EXPR day_of_month "${CMAKE_MATCH_3}")
    _tavrin_days_from_civil(${year} ${month} ${day_of_month} days)
    set(weekdays Thu Fri Sat Sun Mon Tue Wed) # 1970-01-01 was a Thursday
    math(EXPR weekday_index "${days} % 7")
    list(GET weekdays ${weekday_index} weekday)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    math(EXPR month_index "${month} - 1")
    list(GET months ${month_index} month_name)
    set(${out} "${weekday} ${month_name} ${padded_day} ${year}" PARENT_SCOPE)
endfunction()
