# How a test of each kind is registered with CTest: a GoogleTest program and a Qt window test,
# each case or test function a test of its own (the Qt one at one or more screen scales, and
# further runs of some of its functions), and a script or other command. Every test gets one or
# more labels (core, forms, launcher, windows, program, pictures, build, package), so that one
# kind runs alone: ctest -L core.
include_guard(GLOBAL)
include(GoogleTest)

# tavrin_add_gtest(TARGET SOURCES file ... LIBRARIES library ... LABELS label ...
#                  [INCLUDES folder ...] [OWN_MAIN] [ALONE] [RUN_SERIAL] [NO_PRETTY_VALUES])
# A GoogleTest program, each of its cases a CTest test of its own, so that a failure names it and
# one case runs alone (ctest -R). GoogleTest's main unless OWN_MAIN; NO_PRETTY_VALUES keeps a
# parameterised case's name as its program names it instead of the printed value.
# ALONE, for programs with windows: in a cross build each case runs under Wine on a display and
# with a Wine server of its own (tools/wine-run-alone), so that cases run side by side (ctest -j)
# share no focus, foreground window, input, screen, clipboard or registry. RUN_SERIAL only for
# cases that need the whole machine.
# The cases are listed when ctest runs rather than after the build (PRE_TEST): in a cross build
# only then is the emulator (Wine, with its prefix and a display) there to run the lister. Its
# first start in a prefix can take Wine a while, hence the generous time allowed for the listing.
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
            CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tools/wine-run-alone)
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
# A Qt test program (NAME.cpp unless SOURCES says otherwise) of the windows on Qt's offscreen
# platform, which needs no display, each of its test functions a CTest test of its own at each
# screen scale (100 unless SCALES says otherwise), as tavrin_add_qt_window_run registers them.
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
# The test functions of a Qt window test's program (all, or FUNCTIONS) at a screen scale, with
# Qt scaling everything by that factor as on such a screen: each a test of its own, named as
# GoogleTest names a case, <Class>.<Function> with the function's first letter in capitals,
# and _<percent>_percent after it at another scale than 100
# (TextFitTest.TheWindowsScaleWithTheScreen_200_percent). So a failure names its function, one
# function runs alone, and one ctest -R runs one behaviour on both front ends (the Win32 tests'
# cases are named alike).
# The functions are listed when ctest runs rather than after the build, as tavrin_add_gtest's
# cases are: in the environment the tests run in (the sanitize preset's sanitizer options
# among it), so that no instrumented program runs during the build without them.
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
# A test that is a command of its own, most often one of the tests' scripts. SKIPPABLE: its exit
# status 77 means skipped, as the scripts end when something they need (Xvfb, a window manager,
# ...) is not installed.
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
