# Like mingw-w64-x86_64.cmake (same mingw-w64 headers and libraries, GCC's POSIX-threads C++
# library linked statically, run under Wine), but compiled by Debian's clang and linked by lld:
# a second compiler for the Win32 code.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)

set(CMAKE_C_COMPILER clang)
set(CMAKE_C_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_SYSROOT /usr/x86_64-w64-mingw32)
# The delay-load import libraries (ui/win32) are made by llvm-dlltool, in its short format.
set(CMAKE_DLLTOOL llvm-dlltool)

# clang cannot find Debian's mingw-w64 GCC by itself (to clang its folder "12-posix" is no
# version number), so it is given GCC's C++ headers and libraries: libstdc++, libgcc, and
# libssp for the stack protector.
execute_process(COMMAND x86_64-w64-mingw32-g++-posix -print-libgcc-file-name
                OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(gcc_folder ${libgcc} DIRECTORY)
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${gcc_folder}/include/c++
    ${gcc_folder}/include/c++/x86_64-w64-mingw32 ${gcc_folder}/include/c++/backward)
# GCC's driver links winpthread into every program; clang does so only with -pthread.
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -fuse-ld=lld -L${gcc_folder} -pthread")
