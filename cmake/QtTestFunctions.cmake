# Included by CTest before the tests run, from the file tavrin_add_qt_window_run writes for each
# Qt test program (cmake/TavrinTests.cmake). Adds one test per test function, named like
# GoogleTest's cases: <Class>.<Function> with a capital first letter
# (Form1Test.EnterConvertsInTheInputBoxAndInTheLists). So one ctest -R runs a behaviour in both
# front ends.
cmake_minimum_required(VERSION 3.25)

# tavrin_add_qt_test_functions(CMAKE cmake PROGRAM program TESTS_FILE file INCLUDE_FILE file
#                              ENVIRONMENT variable=value ... LABELS label ...
#                              [SUFFIX suffix] [FUNCTIONS function ...])
# The functions are those the program lists with -datatags (class, function, data rows), or
# FUNCTIONS if given. The tests are written to TESTS_FILE, and listed again only when the
# program or INCLUDE_FILE is newer than it.
function(tavrin_add_qt_test_functions)
    cmake_parse_arguments(arg "" "CMAKE;PROGRAM;TESTS_FILE;INCLUDE_FILE;SUFFIX"
                          "ENVIRONMENT;LABELS;FUNCTIONS" ${ARGN})
    get_filename_component(program_name "${arg_PROGRAM}" NAME)
    if(NOT EXISTS "${arg_PROGRAM}")
        add_test(${program_name}${arg_SUFFIX}_NOT_BUILT ${program_name}${arg_SUFFIX}_NOT_BUILT)
        return()
    endif()
    if(EXISTS "${arg_TESTS_FILE}" AND "${arg_TESTS_FILE}" IS_NEWER_THAN "${arg_PROGRAM}"
       AND "${arg_TESTS_FILE}" IS_NEWER_THAN "${arg_INCLUDE_FILE}"
       AND "${arg_TESTS_FILE}" IS_NEWER_THAN "${CMAKE_CURRENT_FUNCTION_LIST_FILE}")
        include("${arg_TESTS_FILE}")
        return()
    endif()

    # cmake -E env sets the variables for this listing only, not for the tests CTest runs.
    execute_process(COMMAND "${arg_CMAKE}" -E env ${arg_ENVIRONMENT}
                            "${arg_PROGRAM}" -datatags
                    OUTPUT_VARIABLE listed ERROR_VARIABLE errors RESULT_VARIABLE status
                    TIMEOUT 60)
    string(REGEX MATCHALL "[^\n]+" lines "${listed}")
    if(NOT status EQUAL 0 OR NOT lines)
        message(FATAL_ERROR "${arg_PROGRAM} -datatags did not list its test functions "
                            "(status ${status}):\n${listed}${errors}")
    endif()
    set(functions "")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^([^ ]+) ([^ ]+)")
            continue()
        endif()
        set(class "${CMAKE_MATCH_1}")
        list(APPEND functions "${CMAKE_MATCH_2}")
    endforeach()
    list(REMOVE_DUPLICATES functions)
    string(REGEX REPLACE ".*::" "" class "${class}") # without its namespace
    if(arg_FUNCTIONS)
        # A named function that the program lacks becomes a failing test: Qt Test fails on an
        # unknown function.
        set(functions ${arg_FUNCTIONS})
    endif()

    set(script "")
    foreach(function IN LISTS functions)
        string(SUBSTRING "${function}" 0 1 first)
        string(SUBSTRING "${function}" 1 -1 rest)
        string(TOUPPER "${first}" first)
        set(test "${class}.${first}${rest}${arg_SUFFIX}")
        string(APPEND script
               "add_test([==[${test}]==] [==[${arg_PROGRAM}]==] [==[${function}]==])\n"
               "set_tests_properties([==[${test}]==] PROPERTIES\n"
               "    ENVIRONMENT [==[${arg_ENVIRONMENT}]==] LABELS [==[${arg_LABELS}]==])\n")
    endforeach()
    file(WRITE "${arg_TESTS_FILE}" "${script}")
    include("${arg_TESTS_FILE}")
endfunction()
