# This version's notes, for the channels that show them (winget): NEWS.md's, read by
# cmake/Changelog.cmake.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/Changelog.cmake)

# tavrin_current_release_notes(de|en OUT): the notes of the release being made, NEWS.md's newest
# (configuring holds VERSION to it), "- " before each item, an item a line.
function(tavrin_current_release_notes language out)
    if(language STREQUAL "de")
        tavrin_release_notes(GERMAN notes)
    else()
        tavrin_release_notes(ENGLISH notes)
    endif()
    set(${out} "${notes}" PARENT_SCOPE)
endfunction()
