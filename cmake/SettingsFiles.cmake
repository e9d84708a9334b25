# The files that carry the build settings, each made from its template with the settings
# escaped for that kind of file. The caller has PROJECT_VERSION (and its parts) and the
# TAVRIN_* settings set; the build calls these, and so does the test that feeds them awkward
# values (in script mode, without a project).
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/EscapeSettings.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Changelog.cmake)

# The settings as C++ constants, for both front ends.
function(tavrin_configure_build_values output)
    foreach(setting TAVRIN_APP_ID TAVRIN_AUTHOR_NAME TAVRIN_AUTHOR_EMAIL TAVRIN_HOMEPAGE)
        string(TOLOWER ${setting} name)
        tavrin_escape_cpp(${name}_literal "${${setting}}")
    endforeach()
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../forms/build_values.h.in ${output} @ONLY)
endfunction()

# The AppStream metainfo of the Linux desktop.
function(tavrin_configure_metainfo output)
    foreach(setting TAVRIN_APP_ID TAVRIN_LICENSE TAVRIN_AUTHOR_NAME TAVRIN_HOMEPAGE
                    TAVRIN_SCREENSHOT_URL)
        string(TOLOWER ${setting} name)
        tavrin_escape_xml(${name}_xml "${${setting}}")
    endforeach()
    tavrin_release_date(DAY tavrin_release_day)
    configure_file(
        ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../packaging/linux/einheitenumrechner.metainfo.xml.in
        ${output} @ONLY)
endfunction()

# The Windows resource script: the icon, and the version information Explorer shows.
function(tavrin_configure_resource_script output icon)
    tavrin_escape_rc(tavrin_author_name_rc "${TAVRIN_AUTHOR_NAME}")
    tavrin_escape_rc(icon_file_rc "${icon}")
    # The icon's ID, as the Win32 windows load it.
    cmake_path(SET resource_ids NORMALIZE
               "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../ui/win32/resource_ids.h")
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../packaging/windows/einheitenumrechner.rc.in
                   ${output} @ONLY)
endfunction()

# tavrin_debian_maintainer(OUT): the Maintainer of the Debian package, "Name <address>": the
# setting TAVRIN_MAINTAINER, or where that is empty the author's name and e-mail address. A
# fatal error when Debian's tools would not read it as one name and one address: the name must
# hold none of the characters that quote, group or separate in a mail header
# (, " ( ) < > [ ] : ; @ \), the address must be a local part and a domain name.
function(tavrin_debian_maintainer out)
    set(maintainer "${TAVRIN_MAINTAINER}")
    set(origin "TAVRIN_MAINTAINER")
    if(maintainer STREQUAL "")
        set(maintainer "${TAVRIN_AUTHOR_NAME} <${TAVRIN_AUTHOR_EMAIL}>")
        set(origin "The author's name and e-mail address (TAVRIN_MAINTAINER is empty)")
    endif()
    set(label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
    set(readable OFF)
    if(maintainer MATCHES "^([^ ].*[^ ]|[^ ]) <([^<>]+)>$")
        set(name "${CMAKE_MATCH_1}")
        set(address "${CMAKE_MATCH_2}")
        string(FIND "${name}" "\\" backslash)
        if(NOT name MATCHES "[],\"()<>[:;@]" AND backslash EQUAL -1
           AND address MATCHES "^[A-Za-z0-9._%+'-]+@${label}(\\.${label})*$")
            set(readable ON)
        endif()
    endif()
    if(NOT readable)
        message(FATAL_ERROR "${origin}: \"${maintainer}\" is no Maintainer of a Debian package. "
                            "Set TAVRIN_MAINTAINER to \"Name <address>\", a name without "
                            ", \" ( ) < > [ ] : ; @ \\ and an e-mail address.")
    endif()
    set(${out} "${maintainer}" PARENT_SCOPE)
endfunction()

# The build settings, each a cache variable of the same name: what the About window shows, what
# the packages carry, and where the release is published. Given again as they are to the builds
# that the RPM spec and the PKGBUILD make, so that those carry the same.
set(TAVRIN_SETTINGS TAVRIN_AUTHOR_NAME TAVRIN_AUTHOR_EMAIL TAVRIN_HOMEPAGE TAVRIN_APP_ID
                    TAVRIN_LICENSE TAVRIN_SCREENSHOT_URL TAVRIN_MAINTAINER TAVRIN_RELEASE_URL)

# tavrin_write_channel_values(OUTPUT): a CMake script that sets again what the channels' files
# are made of: the version, the descriptions (tavrin_description: the long one, its lines
# parted by newlines) and the settings, for packaging/make_channel_files.cmake, which runs
# once the packages are made.
function(tavrin_write_channel_values output)
    set(script "# Made by CMake when configuring; read by packaging/make_channel_files.cmake.\n")
    foreach(variable PROJECT_VERSION PROJECT_DESCRIPTION tavrin_description ${TAVRIN_SETTINGS})
        tavrin_cmake_literal(value "${${variable}}")
        string(APPEND script "set(${variable} ${value})\n")
    endforeach()
    file(WRITE ${output} "${script}")
endfunction()

# tavrin_configure_channel_files(FOLDER): the files each channel reads, in FOLDER: the RPM spec
# (rpm/), the PKGBUILD (arch/), winget's manifests (winget/, in its repository's layout) and
# Scoop's (scoop/). Besides the settings, the caller has set tavrin_description and the SHA-256
# of the release's tarball, installer and ZIP (tavrin_tarball_sha256, tavrin_setup_sha256,
# tavrin_zip_sha256).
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
    set(author_name "${TAVRIN_AUTHOR_NAME}")
    set(homepage "${TAVRIN_HOMEPAGE}")
    set(license "${TAVRIN_LICENSE}")
    set(app_id "${TAVRIN_APP_ID}")
    tavrin_release_date(DAY tavrin_release_day)
    if(NOT DEFINED TAVRIN_DEBIAN_MAINTAINER) # who signs the changelog's entries
        tavrin_debian_maintainer(TAVRIN_DEBIAN_MAINTAINER)
    endif()
    string(TOUPPER "${tavrin_setup_sha256}" tavrin_setup_sha256_upper)

    # The settings as arguments of cmake in a shell script, one -D a line, for the RPM spec and
    # for the PKGBUILD with their indents (joined as text: a setting may hold a semicolon).
    set(settings_spec "")
    set(settings_pkgbuild "")
    foreach(setting IN LISTS TAVRIN_SETTINGS)
        tavrin_quote_shell(word "-D${setting}=${${setting}}")
        if(NOT settings_spec STREQUAL "")
            string(APPEND settings_spec " \\\n    ")
            string(APPEND settings_pkgbuild " \\\n        ")
        endif()
        string(APPEND settings_spec "${word}")
        string(APPEND settings_pkgbuild "${word}")
    endforeach()

    # RPM: macros escaped everywhere; the commands of %build are a shell script as well.
    foreach(value summary license homepage tarball_url description app_id)
        tavrin_escape_rpm(${value}_rpm "${${value}}")
    endforeach()
    tavrin_escape_rpm(settings_rpm "${settings_spec}")
    tavrin_rpm_changelog(changelog_rpm)
    configure_file(${templates}/rpm/${name}.spec.in ${folder}/rpm/${name}.spec @ONLY)

    # The PKGBUILD is a bash script.
    foreach(value summary homepage license tarball_url)
        tavrin_quote_shell(${value}_shell "${${value}}")
    endforeach()
    set(settings_shell "${settings_pkgbuild}")
    configure_file(${templates}/arch/PKGBUILD.in ${folder}/arch/PKGBUILD @ONLY)

    # winget's YAML and Scoop's JSON, each value in double quotes.
    tavrin_escape_json(description_yaml "${description_line}")
    foreach(value summary homepage license author_name app_id setup_url zip_url zip_folder)
        tavrin_escape_json(${value}_yaml "${${value}}")
        tavrin_escape_json(${value}_json "${${value}}")
    endforeach()
    set(winget ${folder}/winget/manifests/t/Tavrin/Einheitenumrechner/${PROJECT_VERSION})
    foreach(manifest "" .installer .locale.de-DE)
        configure_file(${templates}/winget/Tavrin.Einheitenumrechner${manifest}.yaml.in
                       ${winget}/Tavrin.Einheitenumrechner${manifest}.yaml @ONLY)
    endforeach()
    configure_file(${templates}/scoop/${name}.json.in ${folder}/scoop/${name}.json @ONLY)
endfunction()
