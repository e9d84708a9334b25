# Cross-compiling for 64-bit Windows as mingw-w64-x86_64.cmake does (the same mingw-w64 headers
# and libraries, GCC's C++ library of the POSIX-threads variant, linked statically, run under
# Wine), but compiled by Debian's clang and linked by lld: a second compiler for the Win32 code.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)

set(CMAKE_C_COMPILER clang)
set(CMAKE_C_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_SYSROOT /usr/x86_64-w64-mingw32)
# The import libraries that lld delay-loads from (ui/win32) are in the short format that
# llvm-dlltool makes.
set(CMAKE_DLLTOOL llvm-dlltool)

# clang does not find Debian's mingw-w64 GCC on its own (its folder, "12-posix", is not a
# version number to clang), so it is told where GCC keeps its C++ headers and its libraries
# (libstdc++, libgcc, libssp for the stack protector).
execute_process(COMMAND x86_64-w64-mingw32-g++-posix -print-libgcc-file-name
                OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(gcc_folder ${libgcc} DIRECTORY)
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${gcc_folder}/include/c++
    ${gcc_folder}/include/c++/x86_64-w64-mingw32 ${gcc_folder}/include/c++/backward)
# The GNU driver links the POSIX threads library (winpthread) into every program; clang does so
# with -pthread.
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -fuse-ld=lld -L${gcc_folder} -pthread")
