# What each release brought, in German and in English, newest first: the RPM recipe's
# %changelog and winget's ReleaseNotes are written from it. tavrin_release_notes is the one
# place that knows where the notes stand: the German ones in the changelog
# (packaging/linux/changelog.in, in Debian's format), the English ones in the table below.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/Changelog.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/EscapeSettings.cmake)

# The changelog's entries in English, "VERSION|item", a row for each of its items in its order;
# VERSION as the changelog's entry writes it (@PROJECT_VERSION@ for the release being made).
set(TAVRIN_ENGLISH_RELEASE_NOTES
    "@PROJECT_VERSION@|First release: converts lengths, temperatures, volumes and weights, on Linux with Qt 6, on Windows as a Win32 program.")

# tavrin_release_notes(PREFIX): the releases, newest first. PREFIX_versions: their versions; for
# each version V, PREFIX_V_day: its day (YYYY-MM-DD); PREFIX_V_de and PREFIX_V_en: its notes
# in German and in English, a list of items, each a line of plain text. A release without its
# English notes is a fatal error.
function(tavrin_release_notes prefix)
    _tavrin_changelog_lines(lines)
    set(versions "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^[^ ]+ \\(([^)]+)\\)")
            string(CONFIGURE "${CMAKE_MATCH_1}" version @ONLY)
            set(written_as_${version} "${CMAKE_MATCH_1}")
            list(APPEND versions ${version})
            set(items_${version} "")
            set(item "")
        elseif(line MATCHES "^  \\* (.*)$")
            if(NOT item STREQUAL "")
                list(APPEND items_${version} "${item}")
            endif()
            set(item "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^    (.*)$")
            string(APPEND item " ${CMAKE_MATCH_1}")
        elseif(line MATCHES "^ -- ")
            if(NOT item STREQUAL "")
                list(APPEND items_${version} "${item}")
            endif()
            set(item "")
            _tavrin_changelog_date("${line}" entry)
            set(${prefix}_${version}_day "${entry_day}" PARENT_SCOPE)
        endif()
    endforeach()
    foreach(version IN LISTS versions)
        set(english "")
        foreach(row IN LISTS TAVRIN_ENGLISH_RELEASE_NOTES)
            if(row MATCHES "^([^|]+)\\|(.+)$" AND CMAKE_MATCH_1 STREQUAL written_as_${version})
                list(APPEND english "${CMAKE_MATCH_2}")
            endif()
        endforeach()
        list(LENGTH items_${version} german_count)
        list(LENGTH english english_count)
        if(NOT german_count EQUAL english_count)
            message(FATAL_ERROR "The changelog's entry of ${version} has ${german_count} items, "
                                "TAVRIN_ENGLISH_RELEASE_NOTES in ${CMAKE_CURRENT_FUNCTION_LIST_FILE} "
                                "${english_count}: give each of them in English there.")
        endif()
        set(${prefix}_${version}_de "${items_${version}}" PARENT_SCOPE)
        set(${prefix}_${version}_en "${english}" PARENT_SCOPE)
    endforeach()
    set(${prefix}_versions "${versions}" PARENT_SCOPE)
endfunction()

# tavrin_current_release_notes(LANGUAGE OUT): the notes of the release being made
# (PROJECT_VERSION) in LANGUAGE (de or en), their items a line each.
function(tavrin_current_release_notes language out)
    tavrin_release_notes(notes)
    list(GET notes_versions 0 newest)
    if(NOT newest STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "The changelog's newest release is ${newest}, not ${PROJECT_VERSION}")
    endif()
    list(JOIN notes_${newest}_${language} "\n" text)
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# tavrin_rpm_changelog(OUT): the releases, newest first, as an RPM recipe's %changelog writes
# them, in English: "* Tue Dec 22 2026 Name <address> - 1.2.3-1", then each item as "- ...".
# Who signs them is the packager, the Debian package's maintainer (TAVRIN_DEBIAN_MAINTAINER);
# RPM's '%' escaped.
function(tavrin_rpm_changelog out)
    tavrin_release_notes(notes)
    set(result "")
    foreach(version IN LISTS notes_versions)
        tavrin_rpm_day("${notes_${version}_day}" day)
        string(APPEND result "* ${day} ${TAVRIN_DEBIAN_MAINTAINER} - ${version}-1\n")
        foreach(item IN LISTS notes_${version}_en)
            string(APPEND result "- ${item}\n")
        endforeach()
        string(APPEND result "\n")
    endforeach()
    string(REGEX REPLACE "\n+$" "" result "${result}")
    tavrin_escape(rpm result "${result}")
    set(${out} "${result}" PARENT_SCOPE)
endfunction()
