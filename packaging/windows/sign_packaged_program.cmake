# Run by cpack for each Windows package once the files are installed into its staging folder,
# before the package is made of them (CPACK_PRE_BUILD_SCRIPTS): the program there is signed
# (code_signing.cmake), so that the ZIP and the installer hold it signed.
set(SIGNING "${CPACK_TAVRIN_CODE_SIGNING}")
include(${CMAKE_CURRENT_LIST_DIR}/code_signing.cmake)
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_DIRECTORY}/*.exe")
if(programs STREQUAL "")
    message(FATAL_ERROR "No program to sign in ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
    tavrin_sign_windows_program("${program}")
endforeach()
