# Read by CTest before the tests run, from the file that tavrin_add_qt_window_run writes for each
# run of a Qt test program (cmake/TavrinTests.cmake): adds one test for each of the program's
# test functions, named <Class>.<Function> with the function's first letter in capitals, as
# GoogleTest names its cases (Form1Test.EnterConvertsInTheInputBoxAndInTheLists), so that one
# ctest -R runs one behaviour of either front end.
cmake_minimum_required(VERSION 3.25)

# tavrin_add_qt_test_functions(CMAKE cmake PROGRAM program TESTS_FILE file INCLUDE_FILE file
#                              ENVIRONMENT variable=value ... LABELS label ...
#                              [SUFFIX suffix] [FUNCTIONS function ...])
# The functions are those the program lists (its -datatags: the class, each function and its
# data rows), or only FUNCTIONS. The tests are written to TESTS_FILE, and listed again only when
# the program or INCLUDE_FILE is newer than it.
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

    # CMake's own env sets the variables for the program alone, not for the tests CTest runs.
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
        # A function named here that the program does not have fails as its test, as Qt Test
        # says when asked for a function it does not know.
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
