# Run by cpack for each package after the files are staged and before the package is built
# (CPACK_PRE_BUILD_SCRIPTS). Gives every staged file and folder the time SOURCE_DATE_EPOCH (set
# by release_time.cmake). The installer stores each file's time, so without this two builds of
# the same source would make different installers.
string(TIMESTAMP time "%Y%m%d%H%M.%S" UTC) # SOURCE_DATE_EPOCH, in POSIX touch -t form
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
