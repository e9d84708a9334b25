# Build settings (author, e-mail address, homepage, ...) are free text, and each file they go
# into quotes differently: C++ string literals, XML, Windows resource scripts, NSIS scripts.
# These functions escape a value so that the file holds exactly that value, and refuse values
# that no such file can hold on one line.
include_guard(GLOBAL)

# tavrin_refuse_control_characters(VARIABLE ...): fails when a value contains a control
# character (codes 1 to 31 and 127, e.g. newline or tab). No target file can hold one in a way
# every reader agrees on, and a newline would end a C++ string literal. The CMake cache cannot
# hold one either: the next configure would read back only the first line. So a refused setting
# is removed from the cache, and the build folder remembers it as refused
# (see tavrin_refuse_settings_refused_before).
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

# tavrin_refuse_settings_refused_before(): fails for each setting refused at this build folder's
# last configure that is not given again now (-DVARIABLE=...). Must run before the settings get
# their defaults, which would otherwise silently replace the refused value.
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

# tavrin_require_reverse_dns(VARIABLE): the value names files (desktop entry, icon) and is the
# AppStream id, so it must be a reverse-DNS name: two or more dot-separated parts of letters,
# digits, '_' and '-', none starting with a digit.
function(tavrin_require_reverse_dns variable)
    set(part "[A-Za-z_][A-Za-z0-9_-]*")
    if(NOT "${${variable}}" MATCHES "^${part}(\\.${part})+$")
        message(FATAL_ERROR "${variable} is \"${${variable}}\", which is no reverse-DNS name "
                            "such as org.example.einheitenumrechner.")
    endif()
endfunction()

# tavrin_escape(KIND OUT VALUE): the value escaped for a file of this kind:
#   cpp   inside a C++ string literal. Sources are UTF-8 (MSVC gets /utf-8), so only the
#         backslash and the quote need a backslash.
#   json  inside a JSON string or a YAML double-quoted scalar: the same escapes as C++.
#         (Control characters would need more, but they are refused.)
#   mail  inside a mail header's quoted string (RFC 5322): backslash and quote escaped as in C++.
#   xml   XML text and attribute values in either quotes. '&' goes first, before the other
#         replacements add their own.
#   rc    inside a resource script's string. rc.exe and windres both read C's backslash escapes
#         and take a doubled quote for a quote (rc.exe does not accept \" at all).
#   nsis  inside an NSIS double-quoted string. '$' starts a variable, define or escape ("$$" is
#         a dollar sign, "$\"" a quote); a backslash is a plain character.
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

# tavrin_replace_in_turn(OUT VALUE FROM TO [FROM TO ...]): replaces each FROM by its TO, pair
# by pair. They are read as separate arguments (ARGV2, ARGV3, ...), so a ';' in one survives.
function(tavrin_replace_in_turn out value)
    math(EXPR last "${ARGC} - 1")
    foreach(from RANGE 2 ${last} 2)
        math(EXPR to "${from} + 1")
        string(REPLACE "${ARGV${from}}" "${ARGV${to}}" value "${value}")
    endforeach()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# tavrin_quote_shell(OUT VALUE): the value as one POSIX shell word in single quotes, where only
# the quote itself is special (written as '\'').
function(tavrin_quote_shell out value)
    string(REPLACE "'" "'\\''" value "${value}")
    set(${out} "'${value}'" PARENT_SCOPE)
endfunction()

# tavrin_cmake_literal(OUT VALUE): the value as a CMake bracket argument, [[...]], with enough
# '=' between the brackets that the value cannot end it early.
function(tavrin_cmake_literal out value)
    set(equals "")
    while(value MATCHES "]${equals}]")
        string(APPEND equals "=")
    endwhile()
    set(${out} "[${equals}[${value}]${equals}]" PARENT_SCOPE)
endfunction()
