# Writes the files that carry the build settings, each from its template, with the settings
# escaped for that kind of file. The caller sets PROJECT_VERSION (and its parts) and the
# TAVRIN_* settings. Used by the build, and in script mode by the test that feeds odd values.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/EscapeSettings.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/SettingChecks.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Changelog.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Licence.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseNotes.cmake)

# The settings as C++ constants, for both front ends.
function(tavrin_configure_build_values output)
    foreach(setting TAVRIN_APP_ID TAVRIN_AUTHOR_NAME TAVRIN_AUTHOR_EMAIL TAVRIN_HOMEPAGE)
        string(TOLOWER ${setting} name)
        tavrin_escape(cpp ${name}_literal "${${setting}}")
    endforeach()
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../forms/build_values.h.in ${output} @ONLY)
endfunction()

# The AppStream metainfo of the Linux desktop. Its developer is the copyright holder; its
# releases are those of NEWS.md.
function(tavrin_configure_metainfo output)
    foreach(setting TAVRIN_APP_ID TAVRIN_LICENSE TAVRIN_HOMEPAGE TAVRIN_SCREENSHOT_URL
                    TAVRIN_BUG_TRACKER_URL TAVRIN_SOURCE_URL TAVRIN_CONTACT_URL)
        string(TOLOWER ${setting} name)
        tavrin_escape(xml ${name}_xml "${${setting}}")
    endforeach()
    tavrin_metainfo_releases(tavrin_releases_xml)
    tavrin_rights_notice(year holder)
    tavrin_escape(xml tavrin_holder_xml "${holder}")
    configure_file(
        ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../packaging/linux/einheitenumrechner.metainfo.xml.in
        ${output} @ONLY)
endfunction()

# The Windows resource script: the icon, and the version information Explorer shows, with
# the copyright holder as the company.
function(tavrin_configure_resource_script output icon)
    tavrin_rights_notice(tavrin_copyright_year holder)
    tavrin_escape(rc tavrin_holder_rc "${holder}")
    tavrin_escape(rc icon_file_rc "${icon}")
    # The icon's resource ID, shared with the Win32 windows that load it.
    cmake_path(SET resource_ids NORMALIZE
               "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../ui/win32/resource_ids.h")
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../packaging/windows/einheitenumrechner.rc.in
                   ${output} @ONLY)
endfunction()

# The Debian copyright file, in Debian's machine-readable format: the rights notice's holder,
# and the licence, with its terms when its text is known.
function(tavrin_configure_debian_copyright output)
    tavrin_rights_notice(tavrin_copyright_year tavrin_copyright_holder)
    set(tavrin_upstream_contact "${TAVRIN_AUTHOR_NAME} <${TAVRIN_AUTHOR_EMAIL}>")
    tavrin_licence_names("${TAVRIN_LICENSE}" tavrin_debian_licence words)
    tavrin_licence_file(file)
    set(tavrin_licence_paragraph "")
    if(NOT file STREQUAL "")
        tavrin_licence_terms(terms "${file}")
        set(tavrin_licence_paragraph "\n\nLicense: ${tavrin_debian_licence}\n${terms}")
    endif()
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../packaging/linux/copyright.in ${output}
                   @ONLY)
endfunction()

# The Windows packages' LIESMICH.txt, naming the licence in German, and next to it LICENSE.txt
# with the licence text if there is one (else LICENSE_TEXT_OUT is empty). Both are UTF-8 with a
# byte-order mark, so that older Notepads do not read them as the ANSI code page, and use CRLF.
function(tavrin_configure_windows_texts folder licence_text_out)
    tavrin_rights_notice(tavrin_copyright_year tavrin_copyright_holder)
    tavrin_licence_names("${TAVRIN_LICENSE}" debian tavrin_license_words)
    if(tavrin_license_words STREQUAL "")
        message(FATAL_ERROR "TAVRIN_LICENSE is \"${TAVRIN_LICENSE}\", which LIESMICH.txt cannot "
                            "name: add its German name to TAVRIN_LICENCES in "
                            "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Licence.cmake.")
    endif()
    tavrin_licence_file(file)
    set(tavrin_licence_text_note "")
    string(ASCII 239 187 191 byte_order_mark)
    if(NOT file STREQUAL "")
        set(tavrin_licence_text_note " (ihr Wortlaut steht in LICENSE.txt)")
        # Copied as it is: configure_file would replace any @...@ in it.
        file(READ "${file}" text)
        string(REPLACE "\r\n" "\n" text "${text}")
        string(REPLACE "\n" "\r\n" text "${byte_order_mark}${text}")
        # Write only on change. Compare as bytes, since file(READ) drops a CR.
        string(HEX "${text}" new)
        set(old "")
        if(EXISTS ${folder}/LICENSE.txt)
            file(READ ${folder}/LICENSE.txt old HEX)
        endif()
        if(NOT old STREQUAL new)
            file(WRITE ${folder}/LICENSE.txt "${text}")
        endif()
        set(${licence_text_out} ${folder}/LICENSE.txt PARENT_SCOPE)
    else()
        file(REMOVE ${folder}/LICENSE.txt)
        set(${licence_text_out} "" PARENT_SCOPE)
    endif()
    set(template ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../packaging/windows/LIESMICH.txt.in)
    file(READ ${template} liesmich)
    if(NOT CMAKE_SCRIPT_MODE_FILE)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${template})
    endif()
    file(CONFIGURE OUTPUT ${folder}/LIESMICH.txt CONTENT "${byte_order_mark}${liesmich}" @ONLY
         NEWLINE_STYLE CRLF)
endfunction()

# tavrin_debian_maintainer(OUT): the Maintainer of the Debian package, "Name <address>".
#
# If TAVRIN_MAINTAINER is set, it must be what Debian's tools read: one name and one address,
# else it is a fatal error. The name is plain words (none of , " ( ) < > [ ] : ; @ \, which
# quote, group or separate in a mail header) or one quoted string; the address as below.
#
# If it is empty, it is made from the author's name and e-mail address, and every name the other
# files accept works. A name of RFC 5322 atoms (letters of any script, digits and
# ! # $ % & ' * + - / = ? ^ _ ` { | } ~) stays as it is; any other goes in quotes, with
# backslashes and quotes escaped (RFC 5322's quoted string, which Debian policy allows).
# Surrounding spaces are dropped. If the address is invalid (not RFC 5322's dot-atom, an @ and a
# domain name) or the name is empty, OUT is empty and a warning says so. The build goes on; only
# the Debian package cannot be made (cpack refuses it) until TAVRIN_MAINTAINER is set.
function(tavrin_debian_maintainer out)
    tavrin_atom_characters(atext)
    tavrin_email_address_pattern(address_pattern)
    if(NOT TAVRIN_MAINTAINER STREQUAL "")
        set(maintainer "${TAVRIN_MAINTAINER}")
        set(readable OFF)
        if(maintainer MATCHES "^([^ ].*[^ ]|[^ ]) <([^<>]+)>$")
            set(name "${CMAKE_MATCH_1}")
            set(address "${CMAKE_MATCH_2}")
            string(FIND "${name}" "\\" backslash)
            set(plain OFF)
            if(NOT name MATCHES "[],\"()<>[:;@]" AND backslash EQUAL -1)
                set(plain ON)
            endif()
            if((plain OR name MATCHES "^\"([^\"\\\\]|\\\\.)*\"$")
               AND address MATCHES "${address_pattern}")
                set(readable ON)
            endif()
        endif()
        if(NOT readable)
            message(FATAL_ERROR "TAVRIN_MAINTAINER: \"${maintainer}\" is no Maintainer of a "
                                "Debian package. Set TAVRIN_MAINTAINER to \"Name <address>\", a "
                                "name without , \" ( ) < > [ ] : ; @ \\ (or in quotes) and an "
                                "e-mail address.")
        endif()
        set(${out} "${maintainer}" PARENT_SCOPE)
        return()
    endif()

    string(STRIP "${TAVRIN_AUTHOR_NAME}" name)
    set(address "${TAVRIN_AUTHOR_EMAIL}")
    if(name STREQUAL "" OR NOT address MATCHES "${address_pattern}")
        message(WARNING "The author's name \"${TAVRIN_AUTHOR_NAME}\" and e-mail address "
                        "\"${TAVRIN_AUTHOR_EMAIL}\" make no Maintainer of a Debian package "
                        "(the name is empty, or the address is none): the Debian package can "
                        "be made only once TAVRIN_MAINTAINER is set, to \"Name <address>\".")
        set(${out} "" PARENT_SCOPE)
        return()
    endif()
    if(NOT name MATCHES "^[${atext} ]+$")
        tavrin_escape(mail name "${name}")
        set(name "\"${name}\"")
    endif()
    set(${out} "${name} <${address}>" PARENT_SCOPE)
endfunction()

# The build settings, each a cache variable of that name: what the About window shows, what the
# packages carry, and where the release is published. The RPM recipe and the PKGBUILD pass them
# unchanged to their own builds, so that those carry the same.
set(TAVRIN_SETTINGS TAVRIN_AUTHOR_NAME TAVRIN_AUTHOR_EMAIL TAVRIN_HOMEPAGE TAVRIN_APP_ID
                    TAVRIN_LICENSE TAVRIN_SCREENSHOT_URL TAVRIN_MAINTAINER TAVRIN_RELEASE_URL
                    TAVRIN_BUG_TRACKER_URL TAVRIN_SOURCE_URL TAVRIN_CONTACT_URL)

# tavrin_web_address_settings(OUT): the settings that are web addresses, checked as such: the
# homepage and every *_URL of TAVRIN_SETTINGS.
function(tavrin_web_address_settings out)
    set(addresses ${TAVRIN_SETTINGS})
    list(FILTER addresses INCLUDE REGEX "^TAVRIN_(HOMEPAGE|.*_URL)$")
    set(${out} ${addresses} PARENT_SCOPE)
endfunction()

# tavrin_write_channel_values(OUTPUT): a CMake script that sets again what the channels' files
# are made of: the version, the descriptions (tavrin_description: the long one, its lines
# parted by newlines; tavrin_summary_en and tavrin_description_en: the same in English), this
# version's notes (tavrin_release_notes_german and _english) and the settings, for
# packaging/make_channel_files.cmake, which runs once the packages are made.
function(tavrin_write_channel_values output)
    set(script "# Made by CMake when configuring; read by packaging/make_channel_files.cmake.\n")
    foreach(variable PROJECT_VERSION PROJECT_DESCRIPTION tavrin_description tavrin_summary_en
                     tavrin_description_en tavrin_release_notes_german tavrin_release_notes_english
                     ${TAVRIN_SETTINGS})
        tavrin_cmake_literal(value "${${variable}}")
        string(APPEND script "set(${variable} ${value})\n")
    endforeach()
    file(WRITE ${output} "${script}")
endfunction()

# tavrin_configure_channel_files(FOLDER): the files each channel reads, in FOLDER: the RPM recipe
# (rpm/), the PKGBUILD (arch/), winget's manifests (winget/, in its repository's layout) and
# Scoop's (scoop/). Besides the settings, the caller has set the descriptions (as
# tavrin_write_channel_values names them) and the SHA-256 of the release's tarball, installer
# and ZIP (tavrin_tarball_sha256, tavrin_setup_sha256, tavrin_zip_sha256).
function(tavrin_configure_channel_files folder)
    set(templates ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../packaging)
    set(name tavrin-einheitenumrechner)
    set(zip_folder ${name}-${PROJECT_VERSION}-win64)
    string(REGEX REPLACE "/+$" "" release_url "${TAVRIN_RELEASE_URL}")
    set(tarball_url "${release_url}/${name}-${PROJECT_VERSION}.tar.gz")
    set(setup_url "${release_url}/${zip_folder}-setup.exe")
    set(zip_url "${release_url}/${zip_folder}.zip")
    set(summary "${PROJECT_DESCRIPTION}")
    set(description "${tavrin_description}")
    string(REPLACE "\n" " " description_line "${tavrin_description}")
    set(summary_en "${tavrin_summary_en}")
    set(description_en "${tavrin_description_en}")
    string(REPLACE "\n" " " description_en_line "${tavrin_description_en}")
    tavrin_current_release_notes(de release_notes_de)
    tavrin_current_release_notes(en release_notes_en)
    # The licence's text: SPDX's page of it, or the homepage for a licence of the maker's own.
    if(TAVRIN_LICENSE MATCHES "^LicenseRef-")
        set(license_url "${TAVRIN_HOMEPAGE}")
    else()
        set(license_url "https://spdx.org/licenses/${TAVRIN_LICENSE}.html")
    endif()
    set(author_name "${TAVRIN_AUTHOR_NAME}")
    set(homepage "${TAVRIN_HOMEPAGE}")
    set(license "${TAVRIN_LICENSE}")
    set(app_id "${TAVRIN_APP_ID}")
    tavrin_rights_notice(year holder) # the publisher named in the installer's entry
    tavrin_release_date(DAY tavrin_release_day)
    if(NOT DEFINED TAVRIN_DEBIAN_MAINTAINER) # signs the changelog entries
        tavrin_debian_maintainer(TAVRIN_DEBIAN_MAINTAINER)
    endif()
    string(TOUPPER "${tavrin_setup_sha256}" tavrin_setup_sha256_upper)

    # The settings as cmake -D arguments in a shell script, one per line, indented for the RPM
    # recipe and the PKGBUILD. Joined as text, not a list: a setting may contain a semicolon.
    set(settings_for_rpm "")
    set(settings_shell "")
    foreach(setting IN LISTS TAVRIN_SETTINGS)
        tavrin_quote_shell(word "-D${setting}=${${setting}}")
        if(NOT settings_for_rpm STREQUAL "")
            string(APPEND settings_for_rpm " \\\n    ")
            string(APPEND settings_shell " \\\n        ")
        endif()
        string(APPEND settings_for_rpm "${word}")
        string(APPEND settings_shell "${word}")
    endforeach()

    # RPM: macros escaped everywhere; the commands of %build are a shell script as well.
    foreach(value summary license homepage tarball_url description app_id summary_en description_en)
        tavrin_escape(rpm ${value}_rpm "${${value}}")
    endforeach()
    tavrin_escape(rpm settings_rpm "${settings_for_rpm}")
    # The RPM package and the Arch package install LICENSE as their licence where it is the one
    # the build names; a maker's other terms they do not have (TAVRIN_LICENSE_FILE stays here).
    set(no_licence_text "# No licence text: LICENSE is not that of")
    set(license_file_rpm "${no_licence_text} ${license_rpm}.")
    set(license_file_shell "${no_licence_text} ${TAVRIN_LICENSE}.")
    if(TAVRIN_LICENSE STREQUAL TAVRIN_TREE_LICENCE)
        set(license_file_rpm "%license LICENSE")
        set(license_file_shell [[install -Dm644 "$pkgname-$pkgver/LICENSE" -t "$pkgdir/usr/share/licenses/$pkgname/"]])
    endif()
    tavrin_rpm_changelog(changelog_rpm)
    # Named .spec: rpmlint recognises a recipe by that suffix.
    configure_file(${templates}/rpm/${name}.rpm-recipe.in ${folder}/rpm/${name}.spec @ONLY)

    # The PKGBUILD is a bash script.
    foreach(value summary homepage license tarball_url)
        tavrin_quote_shell(${value}_shell "${${value}}")
    endforeach()
    configure_file(${templates}/arch/PKGBUILD.in ${folder}/arch/PKGBUILD @ONLY)

    # winget's YAML and Scoop's JSON, each value in double quotes.
    tavrin_escape(json description_quoted "${description_line}")
    tavrin_escape(json description_en_quoted "${description_en_line}")
    foreach(value summary homepage license author_name holder app_id setup_url zip_url zip_folder
                  summary_en license_url release_notes_de release_notes_en release_url name)
        tavrin_escape(json ${value}_quoted "${${value}}")
    endforeach()
    # The notes' items a line each.
    foreach(language de en)
        string(REPLACE "\n" "\\n" release_notes_${language}_quoted
               "${release_notes_${language}_quoted}")
    endforeach()
    set(winget ${folder}/winget/manifests/t/Tavrin/Einheitenumrechner/${PROJECT_VERSION})
    foreach(manifest "" .installer .locale.de-DE .locale.en-US)
        configure_file(${templates}/winget/Tavrin.Einheitenumrechner${manifest}.yaml.in
                       ${winget}/Tavrin.Einheitenumrechner${manifest}.yaml @ONLY)
    endforeach()
    configure_file(${templates}/scoop/${name}.json.in ${folder}/scoop/${name}.json @ONLY)
endfunction()
