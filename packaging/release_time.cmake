# Run by cpack before it installs a package's files (CPACK_INSTALL_SCRIPTS). If
# SOURCE_DATE_EPOCH is not set, sets it to the release time: noon UTC on the date of NEWS.md's
# newest section. Every tool that writes a time into a package reads it: the Windows strip
# (the .exe header), the Debian and ZIP generators (their members) and release_file_times.cmake
# (the files).
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} "${CPACK_TAVRIN_RELEASE_EPOCH}")
endif()
