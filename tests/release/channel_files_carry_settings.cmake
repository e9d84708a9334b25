# Checks that build settings full of characters each channel file quotes differently reach the
# RPM recipe, the PKGBUILD and the winget and Scoop manifests unchanged. They are read back by
# those files' own tools: rpmspec and rpm for the recipe's fields and %build, bash for those
# commands and the PKGBUILD (with a stand-in cmake that prints its arguments), Python's YAML for
# winget, CMake's JSON for Scoop. Without rpm or Python's YAML, that file is not read back.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DBASH=... [-DRPM=... -DRPMSPEC=...] [-DPYTHON=...]
#         -P channel_files_carry_settings.cmake
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/SettingsFiles.cmake)

function(fail)
    string(JOIN "" text ${ARGN})
    message(SEND_ERROR "${text}")
endfunction()

# All kinds of quotes, backslashes, what a shell expands ($, `), what RPM expands (%), what
# CMake itself might interpret (semicolon, ${...}, @...@), and non-ASCII letters.
set(PROJECT_VERSION 1.2.3)
set(PROJECT_DESCRIPTION [[Umrechner für "Längen" & 100%% 'Gewichte' \o/ $x %{name}]])
set(tavrin_description "Erste Zeile: 50% von $HOME; `uname` \\ \"Zitat\"\nZweite Zeile.")
set(tavrin_summary_en [[Converter of "lengths" & 100%% 'weights' \o/ $x %{name}]])
set(tavrin_description_en "First line: 50% of $HOME; `id` \\ \"quote\"\nSecond line.")
set(TAVRIN_APP_ID "org.example_test.einheiten-umrechner")
set(TAVRIN_AUTHOR_NAME [[Jürgen "Jo" O'Brien & Söhne <GmbH> C:\Temp\ \"x\\ ${HOME} @x@ 5%;6 `id`]])
set(TAVRIN_AUTHOR_EMAIL [[jo+o'brien&söhne@example.org]])
set(TAVRIN_HOMEPAGE [[https://www.example.org/?lang=de&page=1#"a<b>c"\]])
set(TAVRIN_LICENSE [[LicenseRef-a&b<c>%{x}%{_prefix}]])
set(TAVRIN_SCREENSHOT_URL [[https://www.example.org/s.png?x=1&y='2']])
set(TAVRIN_MAINTAINER [[Jo O'Brien 100% <jo@example.org>]])
set(TAVRIN_RELEASE_URL [[https://www.example.org/dl/%41%{version}/'$(id)'/"x"/]])
foreach(package tarball setup zip)
    string(REPEAT "${package}" 64 long)
    string(SUBSTRING "${long}" 0 64 tavrin_${package}_sha256)
endforeach()
# Not real hex escapes, but distinct, so each can be traced to where it belongs.
set(release_folder "https://www.example.org/dl/%41%{version}/'$(id)'/\"x\"")

file(REMOVE_RECURSE ${WORK_DIR})
tavrin_configure_channel_files(${WORK_DIR})

# The arguments a shell script passes to cmake, one per line: bash runs the script with cmake
# defined as a function that prints them.
function(cmake_arguments out script)
    file(WRITE ${WORK_DIR}/print_cmake_arguments.sh
         "cmake() { if [ \"$1\" != --build ]; then printf '%s\\n' \"$@\"; fi; }\n${script}\n")
    execute_process(COMMAND ${BASH} ${WORK_DIR}/print_cmake_arguments.sh
                    RESULT_VARIABLE result OUTPUT_VARIABLE printed ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        fail("the script that runs cmake failed:\n${errors}\n${script}")
    endif()
    set(${out} "${printed}" PARENT_SCOPE)
endfunction()
# Each setting must appear exactly, as -DNAME=VALUE on its own line.
function(expect_settings where printed)
    foreach(setting IN LISTS TAVRIN_SETTINGS)
        string(FIND "${printed}" "\n-D${setting}=${${setting}}\n" at)
        if(at EQUAL -1)
            fail("${where} does not give cmake -D${setting}=${${setting}}; it gives\n${printed}")
        endif()
    endforeach()
endfunction()

# The PKGBUILD: its variables as bash reads them, and the settings its build() passes to cmake.
set(pkgbuild ${WORK_DIR}/arch/PKGBUILD)
set(print [[printf '%s\n' "$pkgdesc" "$url" "${license[0]}" "${source[0]}" "${sha256sums[0]}"]])
execute_process(COMMAND ${BASH} -c "source \"$1\" && ${print}" bash ${pkgbuild}
                RESULT_VARIABLE result OUTPUT_VARIABLE printed ERROR_VARIABLE errors)
set(tarball tavrin-einheitenumrechner-1.2.3.tar.gz)
string(JOIN "\n" expected "${PROJECT_DESCRIPTION}" "${TAVRIN_HOMEPAGE}" "${TAVRIN_LICENSE}"
       "${tarball}::${release_folder}/${tarball}" "${tavrin_tarball_sha256}")
if(NOT result EQUAL 0 OR NOT printed STREQUAL "${expected}\n")
    fail("bash reads the PKGBUILD as\n${printed}${errors}instead of\n${expected}")
endif()
cmake_arguments(printed "pkgname=x\npkgver=y\nsource \"${pkgbuild}\"\nbuild")
expect_settings("The PKGBUILD" "\n${printed}")

# The RPM recipe: its fields as rpmspec reads them (summary and description in English, and in
# German when asked for), its changelog's author, and the settings its %build passes to cmake,
# with rpm expanding its macros.
set(recipe ${WORK_DIR}/rpm/tavrin-einheitenumrechner.spec)
if(RPM AND RPMSPEC)
    set(format "%{SUMMARY}\n%{LICENSE}\n%{URL}\n%{DESCRIPTION}\n[%{CHANGELOGNAME}\n]")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LANGUAGE=de
                            ${RPMSPEC} -q --srpm --qf "%{SUMMARY}\n%{DESCRIPTION}" ${recipe}
                    RESULT_VARIABLE result OUTPUT_VARIABLE german ERROR_VARIABLE errors)
    if(NOT result EQUAL 0 OR NOT german STREQUAL "${PROJECT_DESCRIPTION}\n${tavrin_description}")
        fail("rpmspec reads the RPM recipe's German summary and description as\n${german}"
             "${errors}\ninstead of\n${PROJECT_DESCRIPTION}\n${tavrin_description}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LANGUAGE=C
                            ${RPMSPEC} -q --srpm --qf "${format}" ${recipe}
                    RESULT_VARIABLE result OUTPUT_VARIABLE fields ERROR_VARIABLE errors)
    execute_process(COMMAND ${RPMSPEC} -P ${recipe} OUTPUT_VARIABLE parsed)
    string(REGEX MATCH "\nSource0: *([^\n]*)" source "${parsed}")
    # One entry per version in NEWS.md.
    tavrin_read_news(news)
    set(entries "")
    foreach(version IN LISTS news_versions)
        list(APPEND entries "${TAVRIN_MAINTAINER} - ${version}-1")
    endforeach()
    string(JOIN "\n" expected "${tavrin_summary_en}" "${TAVRIN_LICENSE}" "${TAVRIN_HOMEPAGE}"
           "${tavrin_description_en}" ${entries}
           "${release_folder}/tavrin-einheitenumrechner-1.2.3.tar.gz")
    if(NOT result EQUAL 0 OR NOT "${fields}${CMAKE_MATCH_1}" STREQUAL expected)
        fail("rpmspec reads the RPM recipe's summary, licence, address, description, changelog's "
             "author and source as\n${fields}${CMAKE_MATCH_1}${errors}\ninstead of\n${expected}")
    endif()
    file(READ ${recipe} text)
    string(REGEX MATCH "\n%build\n(.*)\n%install\n" build "${text}")
    # Fedora's %cmake, with the stand-in for cmake.
    execute_process(COMMAND ${RPM} --load ${SOURCE_DIR}/packaging/rpm/fedora.macros
                            --define "__cmake cmake" --eval "${CMAKE_MATCH_1}"
                    OUTPUT_VARIABLE build)
    cmake_arguments(printed "${build}")
    expect_settings("The RPM recipe's %build" "\n${printed}")
else()
    message(STATUS "No rpm and rpmspec here: the RPM recipe was not read")
endif()

# The winget manifests, as YAML.
set(winget ${WORK_DIR}/winget/manifests/t/Tavrin/Einheitenumrechner/1.2.3)
if(PYTHON)
    execute_process(COMMAND ${PYTHON} -c [[
import json, sys, yaml
installer, locale, english = (yaml.safe_load(open(path, encoding="utf-8"))
                             for path in sys.argv[1:])
print(json.dumps({"url": installer["Installers"][0]["InstallerUrl"],
                  "hash": installer["Installers"][0]["InstallerSha256"],
                  "product": installer["ProductCode"], "author": locale["Author"],
                  "homepage": locale["PublisherUrl"], "license": locale["License"],
                  "summary": locale["ShortDescription"], "description": locale["Description"],
                  "english author": english["Author"], "english license": english["License"],
                  "english summary": english["ShortDescription"],
                  "english description": english["Description"]}))
]]
                            ${winget}/Tavrin.Einheitenumrechner.installer.yaml
                            ${winget}/Tavrin.Einheitenumrechner.locale.de-DE.yaml
                            ${winget}/Tavrin.Einheitenumrechner.locale.en-US.yaml
                    RESULT_VARIABLE result OUTPUT_VARIABLE read ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        fail("YAML cannot read winget's manifests:\n${errors}")
    else()
        string(TOUPPER "${tavrin_setup_sha256}" setup_hash)
        string(REPLACE "\n" " " description_line "${tavrin_description}")
        string(REPLACE "\n" " " description_en_line "${tavrin_description_en}")
        foreach(field
                "url;${release_folder}/tavrin-einheitenumrechner-1.2.3-win64-setup.exe"
                "hash;${setup_hash}" "product;${TAVRIN_APP_ID}" "author;${TAVRIN_AUTHOR_NAME}"
                "homepage;${TAVRIN_HOMEPAGE}" "license;${TAVRIN_LICENSE}"
                "summary;${PROJECT_DESCRIPTION}" "description;${description_line}"
                "english author;${TAVRIN_AUTHOR_NAME}" "english license;${TAVRIN_LICENSE}"
                "english summary;${tavrin_summary_en}"
                "english description;${description_en_line}")
            list(POP_FRONT field name)
            list(JOIN field ";" value)
            string(JSON found GET "${read}" ${name})
            if(NOT found STREQUAL value)
                fail("winget's manifests hold ${name} '${found}', not '${value}'")
            endif()
        endforeach()
    endif()
else()
    message(STATUS "No Python with YAML here: winget's manifests were not read")
endif()

# The Scoop manifest, as JSON.
file(READ ${WORK_DIR}/scoop/tavrin-einheitenumrechner.json scoop)
foreach(field "description;${PROJECT_DESCRIPTION}" "homepage;${TAVRIN_HOMEPAGE}"
              "license;${TAVRIN_LICENSE}"
              "architecture 64bit url;${release_folder}/tavrin-einheitenumrechner-1.2.3-win64.zip"
              "architecture 64bit hash;${tavrin_zip_sha256}"
              "autoupdate architecture 64bit url;${release_folder}/tavrin-einheitenumrechner-$version-win64.zip"
              "checkver url;${release_folder}/")
    list(POP_FRONT field path)
    list(JOIN field ";" value)
    string(REPLACE " " ";" path "${path}")
    string(JSON found ERROR_VARIABLE error GET "${scoop}" ${path})
    if(error OR NOT found STREQUAL value)
        fail("Scoop's manifest holds ${path} '${found}' (${error}), not '${value}'")
    endif()
endforeach()
