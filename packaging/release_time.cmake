# Run by cpack before it installs the files of a package (CPACK_INSTALL_SCRIPTS): where
# SOURCE_DATE_EPOCH is not set, the release's time stands in for it, the day of NEWS.md's
# newest section at noon UTC. Every tool that writes a time into a package reads it from there:
# the Windows strip for the .exe's header, the generators of the Debian package and of the ZIP
# for their members, and release_file_times.cmake for the files.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} "${CPACK_TAVRIN_RELEASE_EPOCH}")
endif()
