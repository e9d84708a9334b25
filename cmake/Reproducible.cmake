# The same source builds the same programs wherever and whenever it is built. mingw-w64's
# linkers would write the link time (or SOURCE_DATE_EPOCH) into the .exe header, which nothing
# reads, so it stays 0. Package file times are the release's (packaging/release_file_times.cmake).
include_guard(GLOBAL)
if(MINGW)
    add_link_options(LINKER:--no-insert-timestamp)
endif()
