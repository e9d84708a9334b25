# Run by cpack for each Windows package after the files are staged and before the package is
# built (CPACK_PRE_BUILD_SCRIPTS): signs the staged program (code_signing.cmake), so the ZIP
# and the installer contain it signed.
set(SIGNING "${CPACK_TAVRIN_CODE_SIGNING}")
include(${CMAKE_CURRENT_LIST_DIR}/code_signing.cmake)
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_DIRECTORY}/*.exe")
if(programs STREQUAL "")
    message(FATAL_ERROR "No program to sign in ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
    tavrin_sign_windows_program("${program}")
endforeach()
