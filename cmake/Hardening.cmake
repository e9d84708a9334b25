# The hardening every build gets, as in Debian's own packages (dpkg-buildflags):
# - a stack protector in functions with arrays or addresses of locals;
# - _FORTIFY_SOURCE: the C library's checked functions where the compiler knows a buffer's size
#   (needs optimisation);
# - on Linux, a position-independent executable with full RELRO (BIND_NOW).
# On Windows the linkers mark the .exe for high-entropy ASLR and DEP by default, and MSVC has
# /GS by default. tests/win32 checks the marks, the stack protector and the imports in the .exe.
#
# Sanitizer builds turn it off (TAVRIN_HARDENING=OFF): the checked functions would do
# AddressSanitizer's job less precisely, and hide the accesses from it.
include_guard(GLOBAL)
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

option(TAVRIN_HARDENING "Build with a stack protector, _FORTIFY_SOURCE, RELRO and PIE" ON)

if(TAVRIN_HARDENING AND NOT MSVC)
    # Also passed to the linker: with mingw-w64 that links libssp statically, like the rest,
    # so the .exe still needs no DLL next to it.
    check_cxx_compiler_flag(-fstack-protector-strong TAVRIN_HAS_STACK_PROTECTOR)
    if(TAVRIN_HAS_STACK_PROTECTOR)
        add_compile_options(-fstack-protector-strong)
        add_link_options(-fstack-protector-strong)
    endif()
    # Undefine first: some compilers already define it, and redefining it warns.
    set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
    add_compile_options("$<${optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")

    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        check_linker_flag(CXX "LINKER:-z,relro,-z,now" TAVRIN_HAS_BIND_NOW)
        if(TAVRIN_HAS_BIND_NOW)
            add_link_options("LINKER:-z,relro,-z,now")
        endif()
        check_pie_supported(LANGUAGES CXX)
        set(CMAKE_POSITION_INDEPENDENT_CODE ON)

        # TAVRIN_HARDENING_PROMISES: the options for tests/qt/program_is_hardened.sh, saying what
        # it must find in the program. Checked functions show only if the compiler rewrites one
        # of the program's calls. GCC turns every fprintf into __fprintf_chk; clang does not with
        # glibc before 2.40 (which fortifies printf only for compilers that forward variadic
        # arguments), and no other call has a buffer size to check. So a probe decides.
        if(NOT DEFINED CACHE{TAVRIN_FORTIFY_CHECKS_FPRINTF})
            set(probe ${CMAKE_BINARY_DIR}/CMakeFiles/fortify_probe)
            file(WRITE ${probe}/probe.cpp [=[
#include <cstdio>
int main(int argc, char** argv) { std::fprintf(stderr, "%s\n", argc > 1 ? argv[1] : ""); }
]=])
            try_compile(built ${probe}/build ${probe}/probe.cpp
                        COMPILE_DEFINITIONS -O2 -D_FORTIFY_SOURCE=2
                        COPY_FILE ${probe}/probe)
            set(checks OFF)
            if(built)
                file(STRINGS ${probe}/probe checked REGEX "__fprintf_chk")
                if(checked)
                    set(checks ON)
                endif()
            endif()
            set(TAVRIN_FORTIFY_CHECKS_FPRINTF ${checks} CACHE INTERNAL
                "Whether the compiler turns fprintf into __fprintf_chk with _FORTIFY_SOURCE")
        endif()
        set(TAVRIN_HARDENING_PROMISES "")
        if(CMAKE_CXX_LINK_PIE_SUPPORTED)
            list(APPEND TAVRIN_HARDENING_PROMISES --pie)
        endif()
        if(TAVRIN_HAS_BIND_NOW)
            list(APPEND TAVRIN_HARDENING_PROMISES --bind-now)
        endif()
        if(TAVRIN_HAS_STACK_PROTECTOR)
            list(APPEND TAVRIN_HARDENING_PROMISES --stack-protector)
        endif()
        if(TAVRIN_FORTIFY_CHECKS_FPRINTF)
            list(APPEND TAVRIN_HARDENING_PROMISES "$<${optimised}:--checked-fprintf>")
        endif()
        # The same, one per line, for tools/check-package, which checks the installed program
        # against them.
        file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/hardening_promises.txt
             CONTENT "$<JOIN:${TAVRIN_HARDENING_PROMISES},\n>\n")
    elseif(MINGW)
        # What tests/win32/program_is_hardened.sh must find in the Windows program: the stack
        # protector, and in optimised builds mingw-w64's checked functions (GCC and clang builds
        # both call them).
        set(TAVRIN_HARDENING_PROMISES "$<${optimised}:--checked-functions>")
        if(TAVRIN_HAS_STACK_PROTECTOR)
            list(APPEND TAVRIN_HARDENING_PROMISES --stack-protector)
        endif()
    endif()
endif()
