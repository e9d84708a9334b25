# Run by cpack for each package once the files are installed into its staging folder, before
# the package is made of them (CPACK_PRE_BUILD_SCRIPTS): every file and folder there gets the
# time of SOURCE_DATE_EPOCH (which release_time.cmake has set). The installer keeps each file's
# time for the file it installs, so only then do two builds of the same source make the same
# installer.
string(TIMESTAMP time "%Y%m%d%H%M.%S" UTC) # SOURCE_DATE_EPOCH's, as POSIX touch -t takes it
find_program(TAVRIN_TOUCH touch)
if(NOT TAVRIN_TOUCH)
    message(STATUS "No touch here: the packaged files keep the times of their build")
    return()
endif()
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC0
                        ${TAVRIN_TOUCH} -t ${time} -- ${CPACK_TEMPORARY_DIRECTORY} ${entries}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "touch could not give the packaged files the release's time")
endif()
