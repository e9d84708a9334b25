# Two builds of the same source make the same programs, wherever and whenever they are built:
# mingw-w64's linkers would write the time of the link into the .exe's header (or
# SOURCE_DATE_EPOCH's where that is set), which no one reads; it stays 0. The packages' times
# are the release's (packaging/release_file_times.cmake).
include_guard(GLOBAL)
if(MINGW)
    add_link_options(LINKER:--no-insert-timestamp)
endif()
