# Checks that the texts for people listing the program's units name every catalogue unit, in
# catalogue order, and that any count they give matches:
#   cmake -DCATALOGUE=<print_unit_catalogue> -DSOURCE_DIR=... [-DCPACK_CONFIG=...]
#         -P texts_list_the_catalogue.cmake
# The README, the German manual page, the Windows LIESMICH.txt and the Debian description list
# the list texts grouped by category: "Längen (Km, Meilen, ...), Temperaturen (...) und ...".
# The English manual page does the same in English: "lengths (Km, ...) and ...". The metainfo
# names the units in English and German words, from the table below.
cmake_minimum_required(VERSION 3.25)

# Reports a failed check and lets the others run; the script then ends with an error.
function(fail)
    string(JOIN "" text ${ARGN})
    message(SEND_ERROR "${text}")
endfunction()

# The metainfo's English and German words for each unit, by list text.
set(metainfo_words
    "Km|kilometres|Kilometer"
    "Meilen|miles|Meilen"
    "Inch|inches|Inch"
    "Feet|feet|Feet"
    "cm|centimetres|Zentimeter"
    "yard|yards|Yard"
    "°F|Fahrenheit|Fahrenheit"
    "°C|Celsius|Celsius"
    "°Réaumur|Réaumur|Réaumur"
    "°Kelvin|kelvin|Kelvin"
    "Gallonen|gallons|Gallonen"
    "Liter|litres|Liter"
    "Kg|kilograms|Kilogramm"
    "Pound(Lbs)|pounds|Pfund")

# The German and English group word for each category (the English manual page uses the
# English ones).
set(group_Length Längen)
set(group_Temperature Temperaturen)
set(group_Volume Volumen)
set(group_Mass Gewichte)
set(english_group_Length lengths)
set(english_group_Temperature temperatures)
set(english_group_Volume volumes)
set(english_group_Mass weights)

# Number words from zero, for the unit count after "zwischen" or "between".
set(german_numbers null eins zwei drei vier fünf sechs sieben acht neun zehn elf zwölf dreizehn
    vierzehn fünfzehn sechzehn siebzehn achtzehn neunzehn zwanzig)
set(english_numbers zero one two three four five six seven eight nine ten eleven twelve thirteen
    fourteen fifteen sixteen seventeen eighteen nineteen twenty)

execute_process(COMMAND ${CATALOGUE} RESULT_VARIABLE result OUTPUT_VARIABLE printed)
if(NOT result EQUAL 0 OR printed STREQUAL "")
    message(FATAL_ERROR "${CATALOGUE} printed no catalogue (status ${result})")
endif()
string(REGEX REPLACE "\n$" "" printed "${printed}")
string(REPLACE "\n" ";" rows "${printed}")

# The catalogue as the texts write it, and the metainfo's words in catalogue order.
set(groups "")
set(group "")
set(english_groups "")
set(english_group "")
set(previous_category "")
set(english_words "")
set(german_words "")
set(texts "")
foreach(row IN LISTS rows)
    if(NOT row MATCHES "^([A-Za-z]+)\t(.+)$")
        message(FATAL_ERROR "not a row of the catalogue: '${row}'")
    endif()
    set(category ${CMAKE_MATCH_1})
    set(text "${CMAKE_MATCH_2}")
    list(APPEND texts "${text}")
    if(NOT category STREQUAL previous_category)
        if(NOT group STREQUAL "")
            list(APPEND groups "${group})")
            list(APPEND english_groups "${english_group})")
        endif()
        if(NOT DEFINED group_${category} OR NOT DEFINED english_group_${category})
            message(FATAL_ERROR "no German or English word for the category ${category}: add "
                                "group_${category} and english_group_${category} to "
                                "${CMAKE_CURRENT_LIST_FILE}")
        endif()
        set(group "${group_${category}} (${text}")
        set(english_group "${english_group_${category}} (${text}")
        set(previous_category ${category})
    else()
        string(APPEND group ", ${text}")
        string(APPEND english_group ", ${text}")
    endif()
    set(found OFF)
    foreach(words IN LISTS metainfo_words)
        string(REPLACE "|" ";" words "${words}")
        list(GET words 0 listed)
        if(listed STREQUAL text)
            list(GET words 1 english_word)
            list(GET words 2 german_word)
            list(APPEND english_words "${english_word}")
            list(APPEND german_words "${german_word}")
            set(found ON)
        endif()
    endforeach()
    if(NOT found)
        fail("the metainfo's words for the unit \"${text}\" are not known: add them to "
             "metainfo_words in ${CMAKE_CURRENT_LIST_FILE}, and to the metainfo")
    endif()
endforeach()
list(APPEND groups "${group})")
list(APPEND english_groups "${english_group})")
# Joins the groups, with "and" before the last.
function(join_groups out groups and)
    list(POP_BACK groups last)
    if(groups)
        list(JOIN groups ", " joined)
        set(${out} "${joined} ${and} ${last}" PARENT_SCOPE)
    else()
        set(${out} "${last}" PARENT_SCOPE)
    endif()
endfunction()
join_groups(listing "${groups}" und)
join_groups(english_listing "${english_groups}" and)
foreach(words IN LISTS metainfo_words)
    string(REPLACE "|" ";" words "${words}")
    list(GET words 0 listed)
    if(NOT listed IN_LIST texts)
        fail("metainfo_words in ${CMAKE_CURRENT_LIST_FILE} has \"${listed}\", a unit the "
             "catalogue does not have")
    endif()
endforeach()

list(LENGTH texts unit_count)
list(LENGTH german_numbers known_numbers)
if(unit_count GREATER_EQUAL known_numbers)
    message(FATAL_ERROR "no number word for ${unit_count} units: add it to german_numbers and "
                        "english_numbers in ${CMAKE_CURRENT_LIST_FILE}")
endif()
list(GET german_numbers ${unit_count} german_count)
list(GET english_numbers ${unit_count} english_count)

# Any unit count in the text ("zwischen <Zahl> Maßeinheiten", "between <number> units"), in
# words or digits, must match the catalogue.
function(check_count name text)
    string(TOLOWER "${text}" text)
    foreach(language german english)
        if(language STREQUAL "german")
            set(before zwischen)
        else()
            set(before between)
        endif()
        string(REGEX MATCHALL "${before} [^ ;,.:]+" counts "${text}")
        foreach(count IN LISTS counts)
            string(REPLACE "${before} " "" word "${count}")
            if(word MATCHES "^[0-9]+$" AND NOT word EQUAL unit_count)
                fail("${name} says \"${count}\": the catalogue has ${unit_count} units")
            elseif(word IN_LIST ${language}_numbers AND NOT word STREQUAL ${language}_count)
                fail("${name} says \"${count}\": the catalogue has ${unit_count} units, "
                     "\"${${language}_count}\"")
            endif()
        endforeach()
    endforeach()
endfunction()

# The text holds the list texts grouped by category as in the catalogue, whatever its line
# breaks: the German listing, or the one given as a third argument.
function(check_listing name text)
    set(expected "${listing}")
    if(ARGC GREATER 2)
        set(expected "${ARGV2}")
    endif()
    string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
    string(FIND "${text}" "${expected}" at)
    if(at EQUAL -1)
        fail("${name} does not list the units as the catalogue has them, it should say:\n"
             "  ${expected}")
    endif()
endfunction()

# Each word appears in the text, in catalogue order.
function(check_words name text)
    set(rest "${text}")
    set(after "")
    foreach(word IN LISTS ARGN)
        string(FIND "${rest}" "${word}" at)
        if(at EQUAL -1)
            fail("${name} does not name \"${word}\"${after}, as the catalogue orders the units")
            return()
        endif()
        string(LENGTH "${word}" length)
        math(EXPR at "${at} + ${length}")
        string(SUBSTRING "${rest}" ${at} -1 rest)
        set(after " after \"${word}\"")
    endforeach()
endfunction()

foreach(file README.md packaging/linux/einheitenumrechner.1.in packaging/windows/LIESMICH.txt.in)
    file(READ ${SOURCE_DIR}/${file} text)
    string(REPLACE "\\-" "-" text "${text}") # a manual page's minus sign
    check_listing(${file} "${text}")
    check_count(${file} "${text}")
endforeach()
set(english_page packaging/linux/einheitenumrechner.en.1.in)
file(READ ${SOURCE_DIR}/${english_page} text)
string(REPLACE "\\-" "-" text "${text}")
check_listing(${english_page} "${text}" "${english_listing}")
check_count(${english_page} "${text}")

if(DEFINED CPACK_CONFIG)
    include(${CPACK_CONFIG})
    if(NOT DEFINED CPACK_DEBIAN_PACKAGE_DESCRIPTION)
        fail("${CPACK_CONFIG} gives the Debian package no description")
    endif()
    set(debian "the Debian package's description (CPACK_DEBIAN_PACKAGE_DESCRIPTION in packaging/)")
    check_listing("${debian}" "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
    check_count("${debian}" "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
endif()

set(metainfo packaging/linux/einheitenumrechner.metainfo.xml.in)
file(READ ${SOURCE_DIR}/${metainfo} text)
string(REGEX MATCH "<description>.*</description>" description "${text}")
string(REGEX MATCHALL "<p>[^<]*</p>" english_text "${description}")
string(REGEX MATCHALL "<p xml:lang=\"de\">[^<]*</p>" german_text "${description}")
if(english_text STREQUAL "" OR german_text STREQUAL "")
    fail("${metainfo} has no description in English and in German")
endif()
check_words("${metainfo} (English)" "${english_text}" ${english_words})
check_words("${metainfo} (German)" "${german_text}" ${german_words})
check_count("${metainfo} (English)" "${english_text}")
check_count("${metainfo} (German)" "${german_text}")
