# Checks that the developer guide's settings table lists every TAVRIN_* cache variable and no
# other, with its default where that is a plain value, and that the release guide and the
# README name only settings that exist:
#   cmake -DSOURCE_DIR=... -P docs_list_the_settings.cmake
cmake_minimum_required(VERSION 3.25)

# Reports a failed check and lets the others run; the script then ends with an error.
function(fail)
    string(JOIN "" text ${ARGN})
    message(SEND_ERROR "${text}")
endfunction()

# The settings in every CMake file of the build (not tests or build folders):
# set(TAVRIN_... <default> CACHE <type> ...) except INTERNAL ones, and option(TAVRIN_... ON|OFF).
file(GLOB_RECURSE cmake_files RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/CMakeLists.txt ${SOURCE_DIR}/*.cmake)
list(FILTER cmake_files EXCLUDE REGEX "^(build|tests)/")
set(settings "")
foreach(cmake_file IN LISTS cmake_files)
    file(READ ${SOURCE_DIR}/${cmake_file} text)
    string(REGEX MATCHALL "set\\(TAVRIN_[A-Z0-9_]+ (\"[^\"]*\"|[^ \"\n]+) CACHE [A-Z]+"
           sets "${text}")
    foreach(found IN LISTS sets)
        string(REGEX MATCH "^set\\((TAVRIN_[A-Z0-9_]+) (\"[^\"]*\"|[^ \"\n]+) CACHE ([A-Z]+)$"
               parts "${found}")
        if(CMAKE_MATCH_3 STREQUAL "INTERNAL")
            continue()
        endif()
        set(name ${CMAKE_MATCH_1})
        string(REGEX REPLACE "^\"(.*)\"$" "\\1" default "${CMAKE_MATCH_2}")
        list(APPEND settings ${name})
        set(default_of_${name} "${default}")
        set(file_of_${name} ${cmake_file})
    endforeach()
    string(REGEX MATCHALL "option\\(TAVRIN_[A-Z0-9_]+ \"[^\"]*\" (ON|OFF)\\)" options "${text}")
    foreach(found IN LISTS options)
        string(REGEX MATCH "^option\\((TAVRIN_[A-Z0-9_]+) \"[^\"]*\" (ON|OFF)\\)$" parts
               "${found}")
        list(APPEND settings ${CMAKE_MATCH_1})
        set(default_of_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
        set(file_of_${CMAKE_MATCH_1} ${cmake_file})
    endforeach()
endforeach()
if(NOT TAVRIN_HOMEPAGE IN_LIST settings OR NOT TAVRIN_BUILD_TESTS IN_LIST settings)
    message(FATAL_ERROR "found no settings in the CMake files of ${SOURCE_DIR}: ${settings}")
endif()

# The table under "## Settings of a build", one row "| `TAVRIN_...` | default | what |" each.
set(guide docs/development.md)
file(READ ${SOURCE_DIR}/${guide} text)
string(FIND "${text}" "\n## Settings of a build\n" start)
if(start EQUAL -1)
    message(FATAL_ERROR "${guide} has no section \"## Settings of a build\"")
endif()
string(SUBSTRING "${text}" ${start} -1 section)
string(SUBSTRING "${section}" 1 -1 section)
string(FIND "${section}" "\n## " end)
string(SUBSTRING "${section}" 0 ${end} section)
string(REGEX MATCHALL "\n\\| `TAVRIN_[A-Z0-9_]+` \\|[^|\n]*\\|" rows "${section}")
set(listed "")
foreach(row IN LISTS rows)
    string(REGEX MATCH "`(TAVRIN_[A-Z0-9_]+)` \\| *([^|]*[^ |]) *\\|" parts "${row}")
    set(name ${CMAKE_MATCH_1})
    set(shown "${CMAKE_MATCH_2}")
    if(name IN_LIST listed)
        fail("${guide} lists ${name} twice")
    endif()
    list(APPEND listed ${name})
    if(NOT name IN_LIST settings)
        fail("${guide} lists ${name}, which no CMake file of the build sets as a cache variable")
        continue()
    endif()
    # A plain default is shown as is, an empty one as "empty"; one derived from other settings
    # ("... under the homepage") is described in words.
    set(default "${default_of_${name}}")
    if(default STREQUAL "")
        set(wanted "empty")
    elseif(NOT default MATCHES "\\$")
        set(wanted "`${default}`")
    else()
        continue()
    endif()
    if(NOT shown STREQUAL wanted)
        fail("${guide} gives ${name} the default ${shown}, "
             "but ${file_of_${name}} gives it ${wanted}")
    endif()
endforeach()
foreach(name IN LISTS settings)
    if(NOT name IN_LIST listed)
        fail("${guide} does not list the setting ${name} (${file_of_${name}}): add its row to "
             "the table in \"Settings of a build\"")
    endif()
endforeach()

# The other texts name only settings that exist.
foreach(other docs/release.md README.md)
    file(READ ${SOURCE_DIR}/${other} text)
    string(REGEX MATCHALL "TAVRIN_[A-Z0-9_]+" named "${text}")
    list(REMOVE_DUPLICATES named)
    foreach(name IN LISTS named)
        if(NOT name IN_LIST settings)
            fail("${other} names ${name}, which is no setting of the build")
        endif()
    endforeach()
endforeach()
