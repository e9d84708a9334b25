# Release records built from NEWS.md (read by cmake/News.cmake): the Debian changelog, the
# metainfo's releases, the RPM changelog, and the newest version's notes for other channels.
# The release time is noon UTC on the date of NEWS.md's newest section. Packages built without
# SOURCE_DATE_EPOCH carry that time, and the manual pages that date.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/EscapeSettings.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/News.cmake)

# A release day YYYY-MM-DD at noon UTC (so that the date is the same in every time zone):
# <prefix>_epoch in seconds since 1970, <prefix>_debian as a Debian changelog writes it
# ("Tue, 22 Dec 2026 12:00:00 +0000"), <prefix>_rpm_day as RPM writes it ("Tue Dec 22 2026").
function(_tavrin_release_day_forms day prefix)
    string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" parts "${day}")
    set(year ${CMAKE_MATCH_1})
    # math() turns "08" into 8, dropping the leading zero.
    math(EXPR month "${CMAKE_MATCH_2}")
    math(EXPR day_of_month "${CMAKE_MATCH_3}")
    set(padded_day ${CMAKE_MATCH_3})
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    math(EXPR month_index "${month} - 1")
    list(GET months ${month_index} month_name)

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
    math(EXPR day_of_year "(153 * ${shifted_month} + 2) / 5 + ${day_of_month} - 1")
    math(EXPR day_of_era
         "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")

    set(weekdays Thu Fri Sat Sun Mon Tue Wed) # 1970-01-01 was a Thursday
    math(EXPR weekday_index "${days} % 7")
    list(GET weekdays ${weekday_index} weekday)
    math(EXPR epoch "${days} * 86400 + 12 * 3600")
    set(${prefix}_epoch ${epoch} PARENT_SCOPE)
    set(${prefix}_debian "${weekday}, ${padded_day} ${month_name} ${year} 12:00:00 +0000"
        PARENT_SCOPE)
    set(${prefix}_rpm_day "${weekday} ${month_name} ${padded_day} ${year}" PARENT_SCOPE)
endfunction()

# tavrin_release_date(EPOCH out DAY out RPM_DAY out): the date of NEWS.md's newest section, in
# the forms above, and as YYYY-MM-DD (DAY).
function(tavrin_release_date)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "EPOCH;DAY;RPM_DAY" "")
    tavrin_read_news(news)
    list(GET news_versions 0 newest)
    set(day "${news_${newest}_day}")
    _tavrin_release_day_forms("${day}" newest)
    set(newest_day "${day}")
    foreach(form EPOCH DAY RPM_DAY)
        string(TOLOWER ${form} suffix)
        if(arg_${form})
            set(${arg_${form}} "${newest_${suffix}}" PARENT_SCOPE)
        endif()
    endforeach()
endfunction()

# tavrin_release_notes(GERMAN out ENGLISH out [VERSION version]): a version's changes (default:
# the newest) as plain text, one "- " item per line, for channels that show release notes.
function(tavrin_release_notes)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "GERMAN;ENGLISH;VERSION" "")
    tavrin_read_news(news)
    set(version "${arg_VERSION}")
    if(version STREQUAL "")
        list(GET news_versions 0 version)
    elseif(NOT version IN_LIST news_versions)
        message(FATAL_ERROR "NEWS.md has no section for ${version}")
    endif()
    foreach(language GERMAN ENGLISH)
        string(TOLOWER ${language} name)
        set(notes "")
        foreach(n RANGE 1 ${news_${version}_${name}})
            string(REPLACE "\n" " " item "${news_${version}_${name}_${n}}")
            string(APPEND notes "- ${item}\n")
        endforeach()
        string(REGEX REPLACE "\n$" "" notes "${notes}")
        if(arg_${language})
            set(${arg_${language}} "${notes}" PARENT_SCOPE)
        endif()
    endforeach()
endfunction()

# The changelog entries are signed by the Debian package's maintainer, as configured.
function(_tavrin_changelog_signer out)
    if(NOT DEFINED TAVRIN_DEBIAN_MAINTAINER)
        tavrin_debian_maintainer(TAVRIN_DEBIAN_MAINTAINER)
    endif()
    set(${out} "${TAVRIN_DEBIAN_MAINTAINER}" PARENT_SCOPE)
endfunction()

# tavrin_configure_debian_changelog(OUTPUT): writes the Debian changelog: one entry per version,
# newest first, with its German items, signed by the maintainer on the release day.
function(tavrin_configure_debian_changelog output)
    tavrin_read_news(news)
    _tavrin_changelog_signer(signer)
    set(text "")
    foreach(version IN LISTS news_versions)
        if(NOT text STREQUAL "")
            string(APPEND text "\n")
        endif()
        string(APPEND text "tavrin-einheitenumrechner (${version}) unstable; urgency=medium\n\n")
        foreach(n RANGE 1 ${news_${version}_german})
            string(REPLACE "\n" "\n    " item "${news_${version}_german_${n}}")
            string(APPEND text "  * ${item}\n")
        endforeach()
        _tavrin_release_day_forms("${news_${version}_day}" entry)
        string(APPEND text "\n -- ${signer}  ${entry_debian}\n")
    endforeach()
    # Like configure_file, write only on change; but take the text as it is (no @...@ replaced).
    set(old "")
    if(EXISTS ${output})
        file(READ ${output} old)
    endif()
    if(NOT old STREQUAL text)
        file(WRITE ${output} "${text}")
    endif()
endfunction()

# tavrin_rpm_changelog(OUT): the versions, newest first, as an RPM recipe's %changelog writes
# them, in English as Fedora's are: "* Tue Dec 22 2026 Name <address> - 1.2.3-1", then each item
# as "- ..." with its further lines indented by two; RPM's '%' escaped.
function(tavrin_rpm_changelog out)
    tavrin_read_news(news)
    _tavrin_changelog_signer(signer)
    set(result "")
    foreach(version IN LISTS news_versions)
        _tavrin_release_day_forms("${news_${version}_day}" entry)
        string(APPEND result "* ${entry_rpm_day} ${signer} - ${version}-1\n")
        foreach(n RANGE 1 ${news_${version}_english})
            string(REPLACE "\n" "\n  " item "${news_${version}_english_${n}}")
            string(APPEND result "- ${item}\n")
        endforeach()
        string(APPEND result "\n")
    endforeach()
    string(REGEX REPLACE "\n+$" "" result "${result}")
    tavrin_escape(rpm result "${result}")
    set(${out} "${result}" PARENT_SCOPE)
endfunction()

# tavrin_metainfo_releases(OUT): the metainfo's <release> elements, newest first, indented for
# <releases>. Each lists its items in English, then in German (xml:lang="de").
function(tavrin_metainfo_releases out)
    tavrin_read_news(news)
    set(xml "")
    foreach(version IN LISTS news_versions)
        string(APPEND xml "    <release version=\"${version}\" date=\"${news_${version}_day}\">\n"
                          "      <description>\n        <ul>\n")
        foreach(language english german)
            set(lang "")
            if(language STREQUAL "german")
                set(lang " xml:lang=\"de\"")
            endif()
            foreach(n RANGE 1 ${news_${version}_${language}})
                string(REPLACE "\n" " " item "${news_${version}_${language}_${n}}")
                tavrin_escape(xml item "${item}")
                string(APPEND xml "          <li${lang}>${item}</li>\n")
            endforeach()
        endforeach()
        string(APPEND xml "        </ul>\n      </description>\n    </release>\n")
    endforeach()
    string(REGEX REPLACE "\n$" "" xml "${xml}")
    set(${out} "${xml}" PARENT_SCOPE)
endfunction()
