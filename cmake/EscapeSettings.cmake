# The build settings (author's name, e-mail address, homepage, ...) are free text, and each file
# they are written into has its own quoting: C++ string literals, XML, Windows resource scripts,
# NSIS scripts. These functions write a value so that the file holds exactly that value, and
# refuse what no such file can hold on one line.
include_guard(GLOBAL)

# tavrin_refuse_control_characters(VARIABLE ...): a fatal error when a variable's value holds a
# control character (codes 1 to 31 and 127: a newline, a tab, ...). None of the files has a
# way to keep one that every reader agrees on, and a newline would end a C++ string literal.
# The CMake cache cannot keep one either: at the next configure it would read back the value's
# first line alone. So every refused setting leaves the cache, and the build folder remembers
# it as refused (see tavrin_refuse_settings_refused_before).
function(tavrin_refuse_control_characters)
    set(codes 127)
    foreach(code RANGE 1 31)
        list(APPEND codes ${code})
    endforeach()
    set(refused "$CACHE{TAVRIN_REFUSED_SETTINGS}")
    set(errors "")
    foreach(variable IN LISTS ARGN)
        list(REMOVE_ITEM refused ${variable})
        foreach(code IN LISTS codes)
            string(ASCII ${code} character)
            string(FIND "${${variable}}" "${character}" at)
            if(at GREATER -1)
                list(APPEND refused ${variable})
                string(APPEND errors "${variable} contains a control character (code ${code}): "
                                     "the setting must be one line of printable text.\n")
                if(NOT CMAKE_SCRIPT_MODE_FILE)
                    unset(${variable} CACHE)
                endif()
                break()
            endif()
        endforeach()
    endforeach()
    if(NOT CMAKE_SCRIPT_MODE_FILE)
        set(TAVRIN_REFUSED_SETTINGS "${refused}" CACHE INTERNAL
            "Settings refused when the build folder was configured, not given anew since")
    endif()
    if(errors)
        message(FATAL_ERROR "${errors}")
    endif()
endfunction()

# tavrin_refuse_settings_refused_before(): a fatal error for each setting that
# tavrin_refuse_control_characters refused when this build folder was configured last and that
# is not given anew (-DVARIABLE=...) now. Called before the settings get their defaults, which
# would otherwise take a refused value's place without a word.
function(tavrin_refuse_settings_refused_before)
    set(refused "$CACHE{TAVRIN_REFUSED_SETTINGS}")
    set(errors "")
    foreach(variable IN LISTS refused)
        if(NOT DEFINED CACHE{${variable}})
            string(APPEND errors "${variable} was refused when this build folder was configured "
                                 "last: it contained a control character. Give it anew, as one "
                                 "line of printable text: -D${variable}=...\n")
        endif()
    endforeach()
    if(errors)
        message(FATAL_ERROR "${errors}")
    endif()
endfunction()

# tavrin_require_reverse_dns(VARIABLE): the value names files (the desktop entry, the icon) and
# is the AppStream id, so it must be a reverse-DNS name: at least two dot-separated parts of
# letters, digits, '_' and '-', none starting with a digit.
function(tavrin_require_reverse_dns variable)
    set(part "[A-Za-z_][A-Za-z0-9_-]*")
    if(NOT "${${variable}}" MATCHES "^${part}(\\.${part})+$")
        message(FATAL_ERROR "${variable} is \"${${variable}}\", which is no reverse-DNS name "
                            "such as org.example.einheitenumrechner.")
    endif()
endfunction()

# tavrin_escape(KIND OUT VALUE): the value as a file of the kind holds it, its characters that
# are special there replaced in turn:
#   cpp   between the quotes of a C++ string literal. The source is UTF-8 (MSVC is told so by
#         /utf-8), so only the backslash and the quote need a backslash.
#   json  between the double quotes of a JSON string, and of a YAML double-quoted scalar, which
#         reads the same escapes as C++. (Control characters, which would need more, are refused.)
#   mail  between the quotes of a mail header's quoted string (RFC 5322), where a backslash
#         escapes the backslash and the quote as in C++.
#   xml   XML text and attribute values in either quotes; the ampersand first, before the others
#         bring in their own.
#   rc    between the quotes of a resource script's string. Both rc.exe and windres read
#         backslash escapes there as C does, and take a doubled quote for a quote (rc.exe takes
#         no \" at all).
#   nsis  between the double quotes of an NSIS string. '$' starts a variable, a define or an
#         escape there ("$$" is a dollar sign, "$\"" a quote); a backslash is a plain character.
#   rpm   an RPM recipe, where '%' starts a macro anywhere ("%%" is a percent sign).
function(tavrin_escape kind out value)
    if(kind STREQUAL "cpp" OR kind STREQUAL "json" OR kind STREQUAL "mail")
        tavrin_replace_in_turn(value "${value}" "\\" "\\\\" "\"" "\\\"")
    elseif(kind STREQUAL "xml")
        tavrin_replace_in_turn(value "${value}" "&" "&amp;" "<" "&lt;" ">" "&gt;" "\"" "&quot;" "'"
                               "&apos;")
    elseif(kind STREQUAL "rc")
        tavrin_replace_in_turn(value "${value}" "\\" "\\\\" "\"" "\"\"")
    elseif(kind STREQUAL "nsis")
        tavrin_replace_in_turn(value "${value}" "$" "$$" "\"" "$\\\"")
    elseif(kind STREQUAL "rpm")
        tavrin_replace_in_turn(value "${value}" "%" "%%")
    else()
        message(FATAL_ERROR "tavrin_escape: no such kind of file: ${kind}")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# tavrin_replace_in_turn(OUT VALUE FROM TO [FROM TO ...]): the value with each FROM replaced by
# its TO, pair after pair. Each is an argument of its own (ARGV2, ARGV3, ...), so that a ';' in
# one stays in it.
function(tavrin_replace_in_turn out value)
    math(EXPR last "${ARGC} - 1")
    foreach(from RANGE 2 ${last} 2)
        math(EXPR to "${from} + 1")
        string(REPLACE "${ARGV${from}}" "${ARGV${to}}" value "${value}")
    endforeach()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# tavrin_quote_shell(OUT VALUE): one word of a POSIX shell's command line, in single quotes,
# within which nothing is special but the quote itself (written as '\'').
function(tavrin_quote_shell out value)
    string(REPLACE "'" "'\\''" value "${value}")
    set(${out} "'${value}'" PARENT_SCOPE)
endfunction()

# tavrin_cmake_literal(OUT VALUE): the value as a CMake bracket argument, [[...]] with as many
# '=' between the brackets as keep it from ending early.
function(tavrin_cmake_literal out value)
    set(equals "")
    while(value MATCHES "]${equals}]")
        string(APPEND equals "=")
    endwhile()
    set(${out} "[${equals}[${value}]${equals}]" PARENT_SCOPE)
endfunction()
