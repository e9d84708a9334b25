# The hardening every build of the program gets, as Debian builds its own packages
# (dpkg-buildflags): a stack protector in functions with arrays or addresses of locals, the C
# library's checked functions where the compiler knows a buffer's size (_FORTIFY_SOURCE, which
# needs optimisation), and on Linux a position-independent executable whose relocations are
# all done at its start and then made read-only (RELRO with BIND_NOW). For Windows the linkers
# mark the .exe for ASLR with high entropy and for DEP by default, and MSVC has /GS by default;
# tests/win32 reads the marks, the stack protector and the imports from the .exe.
#
# The sanitizer builds turn it off (TAVRIN_HARDENING=OFF): the checked functions would do
# AddressSanitizer's work with less precision, and hide the accesses from it.
include_guard(GLOBAL)
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

option(TAVRIN_HARDENING "Build with a stack protector, _FORTIFY_SOURCE, RELRO and PIE" ON)

if(TAVRIN_HARDENING AND NOT MSVC)
    # Given to the linker as well: for mingw-w64 it links the stack protector's library (libssp),
    # statically like the rest, so the .exe still needs no DLL beside it.
    check_cxx_compiler_flag(-fstack-protector-strong TAVRIN_HAS_STACK_PROTECTOR)
    if(TAVRIN_HAS_STACK_PROTECTOR)
        add_compile_options(-fstack-protector-strong)
        add_link_options(-fstack-protector-strong)
    endif()
    # Undefined first: some compilers define it already, and a second definition is a warning.
    set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
    add_compile_options("$<${optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")

    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        check_linker_flag(CXX "LINKER:-z,relro,-z,now" TAVRIN_HAS_BIND_NOW)
        if(TAVRIN_HAS_BIND_NOW)
            add_link_options("LINKER:-z,relro,-z,now")
        endif()
        check_pie_supported(LANGUAGES CXX)
        set(CMAKE_POSITION_INDEPENDENT_CODE ON)

        # What of this the Linux program shows, for tests/qt/program_is_hardened.sh, which reads
        # it from the program: TAVRIN_HARDENING_PROMISES, its options. The checked functions
        # show only where the compiler turns a call the program makes into one: GCC turns every
        # fprintf into __fprintf_chk; clang does not with a C library that fortifies the printf
        # family only for compilers that hand on variadic arguments (glibc before 2.40), and
        # the program's other calls have no buffer size to check. So a probe tells.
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
        # The same, one a line, for tools/check-package, which holds the installed program to
        # what its build promised.
        file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/hardening_promises.txt
             CONTENT "$<JOIN:${TAVRIN_HARDENING_PROMISES},\n>\n")
    elseif(MINGW)
        # What of this the Windows program shows, for tests/win32/program_is_hardened.sh: the
        # stack protector, and where it optimises mingw-w64's checked functions (GCC's and
        # clang's builds alike call them).
        set(TAVRIN_HARDENING_PROMISES "$<${optimised}:--checked-functions>")
        if(TAVRIN_HAS_STACK_PROTECTOR)
            list(APPEND TAVRIN_HARDENING_PROMISES --stack-protector)
        endif()
    endif()
endif()
