# Checks that NEWS.md makes the packages' release records. A NEWS.md with two versions and the
# characters each file quotes differently makes a Debian changelog that dpkg-parsechangelog
# reads back item by item, metainfo releases that xmllint reads back in both languages, the RPM
# changelog and the plain notes. Each NEWS.md that breaks the format is refused with a message
# naming the fault. Each case is a copy of cmake/ next to a NEWS.md.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... [-DDPKG_PARSECHANGELOG=...] [-DXMLLINT=...]
#         -P news_makes_the_changelogs.cmake
# With -DREAD_ONLY=FOLDER it only reads FOLDER/NEWS.md (with -DVERSION=..., its newest section
# must be that version) and prints "read".
cmake_minimum_required(VERSION 3.25)

if(DEFINED READ_ONLY)
    include(${READ_ONLY}/cmake/Changelog.cmake)
    tavrin_read_news(news)
    if(DEFINED VERSION)
        tavrin_require_news_of(${VERSION})
    endif()
    message(STATUS "read")
    return()
endif()

function(fail)
    string(JOIN "" text ${ARGN})
    message(SEND_ERROR "${text}")
endfunction()

# Makes a folder with a copy of cmake/ (and the metainfo's sources) and the given NEWS.md.
function(news_folder folder text)
    file(REMOVE_RECURSE ${folder})
    file(COPY ${SOURCE_DIR}/cmake DESTINATION ${folder})
    file(COPY ${SOURCE_DIR}/forms/uberf_description.h DESTINATION ${folder}/forms)
    file(COPY ${SOURCE_DIR}/packaging/linux/einheitenumrechner.metainfo.xml.in
         DESTINATION ${folder}/packaging/linux)
    file(WRITE ${folder}/NEWS.md "${text}")
endfunction()

# The title, the format comment and two versions, newest first.
set(good [[# Neuigkeiten – News

<!--
A comment, which says nothing to the reader: - not an item
## 9.9.9 (2020-01-01) not a version
-->

## 2.0.0 (2028-02-29)

### Deutsch

- Größer & besser; 100 % <schneller> als "1.0.0" [siehe @HOME@ und ${x}].
  Die zweite Zeile dieses Punktes, genau sechsundsiebzig Zeichen lang: ÄÖäöüß.

- Ein zweiter Punkt, nach einer Leerzeile.

### English

- Bigger & better; 100 % <faster> than 'before' [see @HOME@ and ${x}].
  Its second line.

## 1.0.0 (2027-01-04)

### Deutsch

- Erste Ausgabe.

### English

- First release.
]])
set(work ${WORK_DIR}/good)
news_folder(${work} "${good}")
include(${work}/cmake/SettingsFiles.cmake)
set(TAVRIN_DEBIAN_MAINTAINER "Erika Mustermann <erika@example.org>")

tavrin_read_news(news)
if(NOT news_versions STREQUAL "2.0.0;1.0.0")
    fail("NEWS.md's versions are read as '${news_versions}'")
endif()

# The release date is the newest section's, at noon UTC (2028-02-29 12:00:00 UTC).
tavrin_release_date(EPOCH epoch DAY day RPM_DAY rpm_day)
if(NOT epoch STREQUAL "1835438400" OR NOT day STREQUAL "2028-02-29"
   OR NOT rpm_day STREQUAL "Tue Feb 29 2028")
    fail("the release's date is read as ${epoch}, ${day}, ${rpm_day}")
endif()

# The newest version's notes in plain text, one item per line; and an older version's.
set(item1_de [[Größer & besser; 100 % <schneller> als "1.0.0" [siehe @HOME@ und ${x}].]])
set(item1_de_2 "Die zweite Zeile dieses Punktes, genau sechsundsiebzig Zeichen lang: ÄÖäöüß.")
set(item2_de "Ein zweiter Punkt, nach einer Leerzeile.")
set(item1_en [[Bigger & better; 100 % <faster> than 'before' [see @HOME@ and ${x}].]])
tavrin_release_notes(GERMAN german ENGLISH english)
set(expected_german "- ${item1_de} ${item1_de_2}\n- ${item2_de}")
set(expected_english "- ${item1_en} Its second line.")
if(NOT german STREQUAL expected_german OR NOT english STREQUAL expected_english)
    fail("the notes of 2.0.0 are\n${german}\n${english}\nnot\n${expected_german}\n"
         "${expected_english}")
endif()
tavrin_release_notes(VERSION 1.0.0 GERMAN german ENGLISH english)
if(NOT german STREQUAL "- Erste Ausgabe." OR NOT english STREQUAL "- First release.")
    fail("the notes of 1.0.0 are\n${german}\n${english}")
endif()

# The Debian changelog: its entries as Debian writes them, and as dpkg reads them back.
tavrin_configure_debian_changelog(${work}/changelog)
file(READ ${work}/changelog changelog)
set(expected_changelog "tavrin-einheitenumrechner (2.0.0) unstable; urgency=medium

  * ${item1_de}
    ${item1_de_2}
  * ${item2_de}

 -- ${TAVRIN_DEBIAN_MAINTAINER}  Tue, 29 Feb 2028 12:00:00 +0000

tavrin-einheitenumrechner (1.0.0) unstable; urgency=medium

  * Erste Ausgabe.

 -- ${TAVRIN_DEBIAN_MAINTAINER}  Mon, 04 Jan 2027 12:00:00 +0000
")
if(NOT changelog STREQUAL expected_changelog)
    fail("the Debian changelog is\n${changelog}\nnot\n${expected_changelog}")
endif()
if(DPKG_PARSECHANGELOG)
    # Each entry as dpkg reads it: version, date and maintainer.
    foreach(entry "0|2.0.0|Tue, 29 Feb 2028 12:00:00 +0000"
                  "1|1.0.0|Mon, 04 Jan 2027 12:00:00 +0000")
        string(REPLACE "|" ";" entry "${entry}")
        list(GET entry 0 offset)
        set(parsed "")
        foreach(field Version Date Maintainer)
            execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${work}/changelog --count 1
                                    --offset ${offset} -S ${field}
                            RESULT_VARIABLE result OUTPUT_VARIABLE value ERROR_VARIABLE errors)
            if(NOT result EQUAL 0 OR NOT errors STREQUAL "")
                fail("dpkg-parsechangelog does not read the changelog:\n${errors}")
            endif()
            string(APPEND parsed "${value}")
        endforeach()
        list(GET entry 1 version)
        list(GET entry 2 date)
        set(expected "${version}\n${date}\n${TAVRIN_DEBIAN_MAINTAINER}\n")
        if(NOT parsed STREQUAL expected)
            fail("dpkg-parsechangelog reads entry ${offset} as\n${parsed}not\n${expected}")
        endif()
    endforeach()
else()
    message(STATUS "No dpkg-parsechangelog here: the Debian changelog was not read back")
endif()

# The RPM changelog, in English, '%' escaped.
tavrin_rpm_changelog(rpm)
string(REPLACE "%" "%%" rpm_item1 "${item1_en}")
set(expected_rpm "* Tue Feb 29 2028 ${TAVRIN_DEBIAN_MAINTAINER} - 2.0.0-1
- ${rpm_item1}
  Its second line.

* Mon Jan 04 2027 ${TAVRIN_DEBIAN_MAINTAINER} - 1.0.0-1
- First release.")
if(NOT rpm STREQUAL expected_rpm)
    fail("the RPM changelog is\n${rpm}\nnot\n${expected_rpm}")
endif()

# The metainfo's releases: each item in English and German, with its exact text.
foreach(setting TAVRIN_APP_ID TAVRIN_LICENSE TAVRIN_HOMEPAGE TAVRIN_SCREENSHOT_URL
                TAVRIN_BUG_TRACKER_URL TAVRIN_SOURCE_URL TAVRIN_CONTACT_URL)
    set(${setting} "https://www.example.org")
endforeach()
set(TAVRIN_APP_ID org.example.einheitenumrechner)
set(TAVRIN_LICENSE MIT)
set(PROJECT_VERSION 2.0.0)
tavrin_configure_metainfo(${work}/metainfo.xml)
if(XMLLINT)
    # Each query and the text it must find; not a CMake list, since the items' ';' would split it.
    set(release "/component/releases/release")
    set(items "${release}[1]/description/ul/li")
    set(query_1 "string(${release}[1]/@version)")
    set(found_1 "2.0.0")
    set(query_2 "string(${release}[1]/@date)")
    set(found_2 "2028-02-29")
    set(query_3 "string(${items}[not(@xml:lang)][1])")
    set(found_3 "${item1_en} Its second line.")
    set(query_4 "count(${items}[not(@xml:lang)])")
    set(found_4 1)
    set(query_5 "string(${items}[@xml:lang='de'][1])")
    set(found_5 "${item1_de} ${item1_de_2}")
    set(query_6 "string(${items}[@xml:lang='de'][2])")
    set(found_6 "${item2_de}")
    set(query_7 "count(${items}[@xml:lang='de'])")
    set(found_7 2)
    set(query_8 "string(${release}[2]/@version)")
    set(found_8 "1.0.0")
    set(query_9 "string(${release}[2]/description/ul/li[@xml:lang='de'])")
    set(found_9 "Erste Ausgabe.")
    set(query_10 "count(${release})")
    set(found_10 2)
    foreach(n RANGE 1 10)
        execute_process(COMMAND ${XMLLINT} --xpath "${query_${n}}" ${work}/metainfo.xml
                        OUTPUT_VARIABLE found ERROR_VARIABLE errors)
        string(REGEX REPLACE "\n$" "" found "${found}")
        if(NOT found STREQUAL found_${n})
            fail("the metainfo's ${query_${n}} is '${found}'${errors}, not '${found_${n}}'")
        endif()
    endforeach()
else()
    message(STATUS "No xmllint here: the metainfo's releases were not read back")
endif()

# Each NEWS.md that breaks the format, and part of the message that refuses it.
set(section [[### Deutsch

- Punkt.

### English

- Item.
]])
string(REPEAT "x" 77 long_text)
set(bad_cases
    "older first|## 1.0.0 (2027-01-04)\n\n${section}\n## 2.0.0 (2028-02-29)\n\n${section}|the newest version comes first"
    "same version twice|## 1.0.0 (2027-01-04)\n\n${section}\n## 1.0.0 (2027-01-04)\n\n${section}|the newest version comes first"
    "an older day|## 2.0.0 (2027-01-04)\n\n${section}\n## 1.0.0 (2028-02-29)\n\n${section}|the newest version comes first"
    "no English|## 1.0.0 (2027-01-04)\n\n### Deutsch\n\n- Punkt.\n|has no english item"
    "no German|## 1.0.0 (2027-01-04)\n\n### Deutsch\n\n### English\n\n- Item.\n|has no German item"
    "English first|## 1.0.0 (2027-01-04)\n\n### English\n\n- Item.\n\n### Deutsch\n\n- Punkt.\n|then \"### English\""
    "an item outside a list|## 1.0.0 (2027-01-04)\n\n- Punkt.\n\n${section}|an item stands in"
    "a continuation first|## 1.0.0 (2027-01-04)\n\n### Deutsch\n\n  Punkt.\n|an item stands in"
    "a long line|## 1.0.0 (2027-01-04)\n\n### Deutsch\n\n- ${long_text}\n\n### English\n\n- Item.\n|at most 76 characters, this one 77"
    "a heading without a day|## 1.0.0\n\n${section}|a version's heading is"
    "no day of the calendar|## 1.0.0 (2027-02-29)\n\n${section}|no day of the calendar"
    "another heading|## 1.0.0 (2027-01-04)\n\n### Français\n\n- Point.\n|not \"### Français\""
    "stray text|## 1.0.0 (2027-01-04)\n\nSome words.\n\n${section}|not \"Some words.\""
    "a comment not closed|<!-- open\n## 1.0.0 (2027-01-04)\n\n${section}|not closed"
    "no version|# News\n|has no version")
foreach(case IN LISTS bad_cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 name)
    list(GET case 1 text)
    list(GET case 2 message)
    string(REPLACE "\\n" "\n" text "${text}")
    set(folder ${WORK_DIR}/bad)
    news_folder(${folder} "${text}")
    execute_process(COMMAND ${CMAKE_COMMAND} -DREAD_ONLY=${folder} -P ${CMAKE_CURRENT_LIST_FILE}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(REGEX REPLACE "[ \n]+" " " flat "${output}")
    string(FIND "${flat}" "${message}" at)
    if(result EQUAL 0 OR at EQUAL -1)
        fail("a NEWS.md with ${name} was not refused with \"${message}\":\n${output}")
    endif()
endforeach()

# The project's own NEWS.md reads, and a VERSION its newest section does not name is refused.
file(STRINGS ${SOURCE_DIR}/VERSION version)
set(folder ${WORK_DIR}/own)
file(READ ${SOURCE_DIR}/NEWS.md own)
news_folder(${folder} "${own}")
foreach(given "${version}" 98.76.54)
    execute_process(COMMAND ${CMAKE_COMMAND} -DREAD_ONLY=${folder} -DVERSION=${given}
                            -P ${CMAKE_CURRENT_LIST_FILE}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(REGEX REPLACE "[ \n]+" " " output "${output}")
    if(given STREQUAL version AND (NOT result EQUAL 0 OR NOT output MATCHES "read"))
        fail("NEWS.md is not read with VERSION ${version}:\n${output}")
    elseif(NOT given STREQUAL version AND (result EQUAL 0 OR NOT output MATCHES "add a section"))
        fail("VERSION ${given}, which NEWS.md does not name, was not refused:\n${output}")
    endif()
endforeach()
