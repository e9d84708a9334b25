# Checks that build settings fit every file they go into: web addresses go to xdg-open and
# ShellExecute and must be one token in the RPM recipe, every text goes into XML, and a name
# must fit on one line of the About window. Also finds what a release must not publish: a
# setting still at its default, or at an example domain.
include_guard(GLOBAL)

# The longest name that fits on a line, in characters.
set(TAVRIN_LONGEST_NAME 80)

# tavrin_atom_characters(OUT): RFC 5322's atom characters plus every non-ASCII UTF-8 byte
# (RFC 6532), as the inside of a regex class (hyphen first, so it is not a range).
function(tavrin_atom_characters out)
    string(ASCII 128 first)
    string(ASCII 255 last)
    set(${out} "-A-Za-z0-9!#$%&'*+/=?^_`{|}~${first}-${last}" PARENT_SCOPE)
endfunction()

# tavrin_email_address_pattern(OUT): a regex for an e-mail address: RFC 5322's dot-atom, an @
# and a domain name.
function(tavrin_email_address_pattern out)
    tavrin_atom_characters(atext)
    set(label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
    set(${out} "^[${atext}]+(\\.[${atext}]+)*@${label}(\\.${label})*$" PARENT_SCOPE)
endfunction()

# tavrin_utf8_length(OUT VALUE): the number of characters in VALUE if it is valid UTF-8 (no
# overlong forms, surrogates or code points above U+10FFFF), else -1. Works on hex, one byte per
# word, so that each sequence is matched from its first byte.
function(tavrin_utf8_length out value)
    string(HEX "${value}" hex)
    string(REGEX REPLACE "(..)" "\\1 " bytes "${hex}")
    set(tail "[89ab][0-9a-f] ")
    set(sequences
        "[0-7][0-9a-f] "
        "(c[2-9a-f]|d[0-9a-f]) ${tail}"
        "e0 [ab][0-9a-f] ${tail}"
        "(e[1-9a-c]|e[ef]) ${tail}${tail}"
        "ed [89][0-9a-f] ${tail}"
        "f0 [9ab][0-9a-f] ${tail}${tail}"
        "f[1-3] ${tail}${tail}${tail}"
        "f4 8[0-9a-f] ${tail}${tail}")
    string(JOIN "|" pattern ${sequences})
    string(REGEX MATCHALL "${pattern}" characters "${bytes}")
    string(REGEX REPLACE "${pattern}" "" rest "${bytes}")
    if(NOT rest STREQUAL "")
        set(${out} -1 PARENT_SCOPE)
        return()
    endif()
    list(LENGTH characters length)
    set(${out} ${length} PARENT_SCOPE)
endfunction()

# tavrin_refuse_unfit_settings([WEB_ADDRESSES VARIABLE ...] [EMAIL_ADDRESSES VARIABLE ...]
#                              [NAMES VARIABLE ...] [TEXTS VARIABLE ...]): fails, naming each
# setting that does not fit its kind. All must be valid UTF-8. A web address is http:// or
# https:// with a host and no spaces; an e-mail address matches tavrin_email_address_pattern;
# a name has at most TAVRIN_LONGEST_NAME characters.
function(tavrin_refuse_unfit_settings)
    cmake_parse_arguments(PARSE_ARGV 0 setting "" "" "WEB_ADDRESSES;EMAIL_ADDRESSES;NAMES;TEXTS")
    set(host "[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?")
    set(web_address_pattern "^https?://${host}(:[0-9]+)?([/?#][^ ]*)?$")
    tavrin_email_address_pattern(email_address_pattern)
    set(errors "")
    set(variables ${setting_WEB_ADDRESSES} ${setting_EMAIL_ADDRESSES} ${setting_NAMES}
                  ${setting_TEXTS})
    list(REMOVE_DUPLICATES variables)
    foreach(variable IN LISTS variables)
        set(value "${${variable}}")
        tavrin_utf8_length(length "${value}")
        if(length EQUAL -1)
            string(APPEND errors "${variable} is not valid UTF-8: every file it is written "
                                 "into is UTF-8 text.\n")
        elseif(variable IN_LIST setting_WEB_ADDRESSES
               AND NOT value MATCHES "${web_address_pattern}")
            string(APPEND errors "${variable} is \"${value}\", which is no web address: it must "
                                 "start with http:// or https:// and a host name, and hold no "
                                 "spaces.\n")
        elseif(variable IN_LIST setting_EMAIL_ADDRESSES
               AND NOT value MATCHES "${email_address_pattern}")
            string(APPEND errors "${variable} is \"${value}\", which is no e-mail address such "
                                 "as name@example.org.\n")
        elseif(variable IN_LIST setting_NAMES AND length GREATER TAVRIN_LONGEST_NAME)
            string(APPEND errors "${variable} is ${length} characters long: a name must fit on "
                                 "a line, at most ${TAVRIN_LONGEST_NAME} characters.\n")
        endif()
    endforeach()
    if(errors)
        message(FATAL_ERROR "${errors}")
    endif()
endfunction()

# tavrin_placeholder_settings(OUT VARIABLE ...): the settings a release must not publish as
# they are, one line each saying why ("TAVRIN_HOMEPAGE is https://www.example.org, an example
# domain"); empty if none. Refused: a web or e-mail address at an example domain (example.org,
# .com, .net and their subdomains, reserved by RFC 2606), the id org.example.*, and the
# default author's name.
function(tavrin_placeholder_settings out)
    set(example_domain "(^|[@.])example\\.(org|com|net)(:[0-9]*|>|$)")
    set(placeholders "")
    foreach(variable IN LISTS ARGN)
        set(value "${${variable}}")
        string(TOLOWER "${value}" lower)
        set(domain "${lower}")
        if(lower MATCHES "^[a-z][a-z0-9+.-]*://([^/?#]*)")
            set(domain "${CMAKE_MATCH_1}") # a web address's host
        endif()
        if(domain MATCHES "${example_domain}")
            string(APPEND placeholders "${variable} is ${value}, an example domain\n")
        elseif(lower MATCHES "^org\\.example\\.")
            string(APPEND placeholders "${variable} is ${value}, an example id\n")
        elseif(value MATCHES "Erika Mustermann")
            string(APPEND placeholders "${variable} is ${value}, the default name\n")
        endif()
    endforeach()
    set(${out} "${placeholders}" PARENT_SCOPE)
endfunction()
