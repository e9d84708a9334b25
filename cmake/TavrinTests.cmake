# Registers tests with CTest: GoogleTest programs and Qt window tests (one CTest test per case
# or test function; Qt tests at one or more screen scales, some functions run again), and
# scripts or other commands. Each test gets labels (core, forms, launcher, windows, program,
# pictures, build, package), so that one kind can run alone: ctest -L core.
include_guard(GLOBAL)
include(GoogleTest)

# tavrin_add_gtest(TARGET SOURCES file ... LIBRARIES library ... LABELS label ...
#                  [INCLUDES folder ...] [OWN_MAIN] [ALONE] [RUN_SERIAL] [NO_PRETTY_VALUES])
# A GoogleTest program with each case as its own CTest test, so that a failure names the case
# and one case can run alone (ctest -R). Uses GoogleTest's main unless OWN_MAIN.
# NO_PRETTY_VALUES keeps a parameterised case's name as the program gives it, not the value.
# ALONE, for programs with windows: in a cross build each case runs under Wine with its own
# display and Wine server (tools/lib/wine-run-alone), so that cases run in parallel (ctest -j) share
# no focus, foreground window, input, screen, clipboard or registry. RUN_SERIAL only for cases
# that need the whole machine.
# Cases are listed when ctest runs, not after the build (PRE_TEST): in a cross build only then
# is the emulator (Wine with its prefix and a display) there to run the lister. Wine's first
# start in a prefix can be slow, hence the generous listing timeout.
function(tavrin_add_gtest target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "OWN_MAIN;ALONE;RUN_SERIAL;NO_PRETTY_VALUES" ""
                          "SOURCES;LIBRARIES;LABELS;INCLUDES")
    if(NOT arg_SOURCES OR NOT arg_LABELS OR arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "tavrin_add_gtest(${target}): SOURCES and LABELS are needed "
                            "(and unknown: ${arg_UNPARSED_ARGUMENTS})")
    endif()
    add_executable(${target} ${arg_SOURCES})
    if(arg_INCLUDES)
        target_include_directories(${target} PRIVATE ${arg_INCLUDES})
    endif()
    if(arg_OWN_MAIN)
        target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} GTest::gtest)
    else()
        target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
    endif()
    if(arg_ALONE AND WIN32 AND CMAKE_CROSSCOMPILING_EMULATOR)
        set_target_properties(${target} PROPERTIES
            CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tools/lib/wine-run-alone)
    endif()
    set(options "")
    if(arg_NO_PRETTY_VALUES)
        list(APPEND options NO_PRETTY_VALUES)
    endif()
    set(properties LABELS "${arg_LABELS}")
    if(arg_RUN_SERIAL)
        list(APPEND properties RUN_SERIAL ON)
    endif()
    gtest_discover_tests(${target} ${options} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES ${properties})
endfunction()

# tavrin_add_qt_window_test(NAME LIBRARIES library ... LABELS label ... [SOURCES file ...]
#                           [SCALES percent ...])
# A Qt window test program (NAME.cpp unless SOURCES is given) on Qt's offscreen platform, which
# needs no display. Each test function becomes a CTest test at each screen scale (default 100),
# registered by tavrin_add_qt_window_run.
function(tavrin_add_qt_window_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES;LABELS;SCALES")
    if(NOT arg_LABELS OR arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "tavrin_add_qt_window_test(${name}): LABELS are needed "
                            "(and unknown: ${arg_UNPARSED_ARGUMENTS})")
    endif()
    if(NOT arg_SOURCES)
        set(arg_SOURCES ${name}.cpp)
    endif()
    if(NOT arg_SCALES)
        set(arg_SCALES 100)
    endif()
    qt_add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    foreach(percent IN LISTS arg_SCALES)
        tavrin_add_qt_window_run(PROGRAM ${name} SCALE ${percent} LABELS ${arg_LABELS})
    endforeach()
endfunction()

# tavrin_add_qt_window_run(PROGRAM program SCALE percent LABELS label ... [FUNCTIONS function ...])
# The test functions of a Qt window test program (all, or FUNCTIONS) at one screen scale, with
# Qt scaling everything by that factor as on such a screen. Each becomes its own test, named
# like a GoogleTest case: <Class>.<Function> with a capital first letter, plus _<percent>_percent
# at a scale other than 100 (TextFitTest.TheWindowsScaleWithTheScreen_200_percent). So a failure
# names its function, one function can run alone, and one ctest -R runs a behaviour in both
# front ends (the Win32 tests use the same names).
# Like tavrin_add_gtest's cases, the functions are listed when ctest runs, not after the build:
# in the tests' own environment (with the sanitize preset's sanitizer options), so that no
# instrumented program runs without them during the build.
function(tavrin_add_qt_window_run)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "PROGRAM;SCALE" "LABELS;FUNCTIONS")
    if(NOT arg_PROGRAM OR NOT arg_SCALE OR NOT arg_LABELS OR arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "tavrin_add_qt_window_run: PROGRAM, SCALE and LABELS are needed "
                            "(and unknown: ${arg_UNPARSED_ARGUMENTS})")
    endif()
    set(environment "QT_QPA_PLATFORM=offscreen")
    set(suffix "")
    if(NOT arg_SCALE EQUAL 100)
        math(EXPR whole "${arg_SCALE} / 100")
        math(EXPR hundredths "${arg_SCALE} % 100")
        set(factor ${whole})
        if(hundredths GREATER 0)
            string(LENGTH "${hundredths}" digits)
            if(digits EQUAL 1)
                set(hundredths 0${hundredths})
            endif()
            set(factor ${whole}.${hundredths})
        endif()
        list(APPEND environment "QT_SCALE_FACTOR=${factor}")
        set(suffix _${arg_SCALE}_percent)
    endif()
    get_property(runs TARGET ${arg_PROGRAM} PROPERTY TAVRIN_QT_WINDOW_RUNS)
    math(EXPR runs "0${runs} + 1")
    set_property(TARGET ${arg_PROGRAM} PROPERTY TAVRIN_QT_WINDOW_RUNS ${runs})
    set(base "${CMAKE_CURRENT_BINARY_DIR}/${arg_PROGRAM}[${runs}]")
    file(GENERATE OUTPUT "${base}_include.cmake" CONTENT
         "include([==[${PROJECT_SOURCE_DIR}/cmake/QtTestFunctions.cmake]==])
tavrin_add_qt_test_functions(
    CMAKE [==[${CMAKE_COMMAND}]==]
    PROGRAM [==[$<TARGET_FILE:${arg_PROGRAM}>]==]
    TESTS_FILE [==[${base}_tests.cmake]==]
    INCLUDE_FILE \"\${CMAKE_CURRENT_LIST_FILE}\"
    SUFFIX [==[${suffix}]==]
    ENVIRONMENT ${environment}
    LABELS ${arg_LABELS}
    FUNCTIONS ${arg_FUNCTIONS})
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()

# tavrin_add_test(NAME COMMAND command argument ... LABELS label ... [SKIPPABLE] [RUN_SERIAL])
# A test that runs a command, usually one of the test scripts. SKIPPABLE: exit status 77 means
# skipped, as the scripts exit when something they need (Xvfb, a window manager, ...) is missing.
function(tavrin_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "SKIPPABLE;RUN_SERIAL" "" "COMMAND;LABELS")
    if(NOT arg_COMMAND OR NOT arg_LABELS OR arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "tavrin_add_test(${name}): COMMAND and LABELS are needed "
                            "(and unknown: ${arg_UNPARSED_ARGUMENTS})")
    endif()
    add_test(NAME ${name} COMMAND ${arg_COMMAND})
    set_tests_properties(${name} PROPERTIES LABELS "${arg_LABELS}")
    if(arg_SKIPPABLE)
        set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
    endif()
    if(arg_RUN_SERIAL)
        set_tests_properties(${name} PROPERTIES RUN_SERIAL ON)
    endif()
endfunction()
