# The build settings (author's name, e-mail address, homepage, ...) are free text, and each file
# they are written into has its own quoting: C++ string literals, XML, Windows resource scripts,
# NSIS scripts. These functions write a value so that the file holds exactly that value, and
# refuse what no such file can hold on one line.
include_guard(GLOBAL)

# tavrin_refuse_control_characters(VARIABLE ...): a fatal error when a variable's value holds a
# control character (codes 1 to 31 and 127: a newline, a tab, ...). None of the files has a
# way to keep one that every reader agrees on, and a newline would end a C++ string literal.
function(tavrin_refuse_control_characters)
    set(codes 127)
    foreach(code RANGE 1 31)
        list(APPEND codes ${code})
    endforeach()
    foreach(variable IN LISTS ARGN)
        foreach(code IN LISTS codes)
            string(ASCII ${code} character)
            string(FIND "${${variable}}" "${character}" at)
            if(at GREATER -1)
                message(FATAL_ERROR "${variable} contains a control character (code ${code}): "
                                    "the setting must be one line of printable text.")
            endif()
        endforeach()
    endforeach()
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

# tavrin_escape_cpp(OUT VALUE): for between the quotes of a C++ string literal. The source is
# UTF-8 (MSVC is told so by /utf-8), so only the backslash and the quote need a backslash.
function(tavrin_escape_cpp out value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# tavrin_escape_xml(OUT VALUE): for XML text and for attribute values in either quotes.
function(tavrin_escape_xml out value)
    string(REPLACE "&" "&amp;" value "${value}") # first, before the others bring in their own
    string(REPLACE "<" "&lt;" value "${value}")
    string(REPLACE ">" "&gt;" value "${value}")
    string(REPLACE "\"" "&quot;" value "${value}")
    string(REPLACE "'" "&apos;" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# tavrin_escape_rc(OUT VALUE): for between the quotes of a resource script's string. Both
# rc.exe and windres read backslash escapes there as C does, and take a doubled quote for a
# quote (rc.exe takes no \" at all).
function(tavrin_escape_rc out value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\"\"" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# tavrin_escape_nsis(OUT VALUE): for between the double quotes of an NSIS string. '$' starts a
# variable, a define or an escape there ("$$" is a dollar sign, "$\"" a quote); a backslash
# is a plain character.
function(tavrin_escape_nsis out value)
    string(REPLACE "$" "$$" value "${value}")
    string(REPLACE "\"" "$\\\"" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()
