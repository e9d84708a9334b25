# Checks that the version is written only once, in VERSION. A copy of the project with another
# VERSION, once configured, must have that version in every file that names one (changelog,
# metainfo release, About window values, package names, installer script, Windows resources,
# RPM recipe, PKGBUILD and manifests), and the real one in none.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -P version_stands_once.cmake
cmake_minimum_required(VERSION 3.25)

function(fail)
    string(JOIN "" text ${ARGN})
    message(SEND_ERROR "${text}")
endfunction()

file(STRINGS ${SOURCE_DIR}/VERSION real_version)
set(version 98.76.54)
set(version_regex "98\\.76\\.54")
string(REPLACE "." "\\." real_version_regex "${real_version}")

# A copy of the sources, without build folders or .git, with another version.
file(REMOVE_RECURSE ${WORK_DIR})
file(GLOB entries LIST_DIRECTORIES true ${SOURCE_DIR}/*)
list(REMOVE_ITEM entries ${SOURCE_DIR}/build ${SOURCE_DIR}/.git)
file(COPY ${entries} DESTINATION ${WORK_DIR}/source)
file(WRITE ${WORK_DIR}/source/VERSION "${version}\n")
# NEWS.md's newest section names the version, as configuring requires; older ones are removed.
file(READ ${WORK_DIR}/source/NEWS.md news)
string(FIND "${news}" "\n## " first)
string(SUBSTRING "${news}" 0 ${first} news)
string(APPEND news "\n## ${version} (2027-01-31)\n\n"
                   "### Deutsch\n\n- Neu.\n\n### English\n\n- New.\n")
file(WRITE ${WORK_DIR}/source/NEWS.md "${news}")

execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK_DIR}/source -B ${WORK_DIR}/build
                        -G ${GENERATOR} -DTAVRIN_BUILD_TESTS=OFF
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The copy with version ${version} does not configure:\n${output}")
endif()
set(build ${WORK_DIR}/build)

# Each file, and its lines that must name the version.
set(checks "")
function(expect file)
    set(checks ${checks} "${file}" PARENT_SCOPE)
    set(expected_${file} "${ARGN}" PARENT_SCOPE)
endfunction()

# The files the build generated.
file(GLOB metainfo RELATIVE ${build} ${build}/packaging/*.metainfo.xml)
expect(packaging/changelog "^tavrin-einheitenumrechner \\(${version_regex}\\) ")
expect(${metainfo} "<release version=\"${version_regex}\" ")
expect(forms/build_values.h "version\\[\\] = \"${version_regex}\";" "versionMajor = 98;"
       "versionMinor = 76;" "versionPatch = 54;")
expect(CPackConfig.cmake "^set\\(CPACK_PACKAGE_VERSION \"${version_regex}\"\\)$")

# The installer script, as cpack configures it from the template.
include(${build}/CPackConfig.cmake)
configure_file(${WORK_DIR}/source/packaging/windows/NSIS.template.in ${build}/project.nsi @ONLY)
expect(project.nsi "^!define VERSION \"${version_regex}\"$")

# The Windows resources and channel files, made from the build's values.
include(${WORK_DIR}/source/cmake/SettingsFiles.cmake)
include(${build}/channel_values.cmake)
string(REPLACE "." ";" parts "${PROJECT_VERSION}")
list(GET parts 0 PROJECT_VERSION_MAJOR)
list(GET parts 1 PROJECT_VERSION_MINOR)
list(GET parts 2 PROJECT_VERSION_PATCH)
tavrin_configure_resource_script(${build}/program.rc
                                 ${WORK_DIR}/source/resources/icons/einheitenumrechner.ico)
expect(program.rc "^FILEVERSION 98,76,54,0$" "^PRODUCTVERSION 98,76,54,0$"
       "\"FileVersion\", \"${version_regex}\"" "\"ProductVersion\", \"${version_regex}\"")
foreach(package tarball setup zip)
    set(tavrin_${package}_sha256 0000000000000000000000000000000000000000000000000000000000000000)
endforeach()
tavrin_configure_channel_files(${build}/channels)
set(winget channels/winget/manifests/t/Tavrin/Einheitenumrechner/${version})
expect(channels/rpm/tavrin-einheitenumrechner.spec "^Version: +${version_regex}$"
       "^\\* .* - ${version_regex}-1$")
expect(channels/arch/PKGBUILD "^pkgver=${version_regex}$")
foreach(manifest "" .installer .locale.de-DE)
    expect(${winget}/Tavrin.Einheitenumrechner${manifest}.yaml
           "^PackageVersion: \"${version_regex}\"$")
endforeach()
expect(channels/scoop/tavrin-einheitenumrechner.json "\"version\": \"${version_regex}\","
       "tavrin-einheitenumrechner-${version_regex}-win64.zip\",$"
       "\"extract_dir\": \"tavrin-einheitenumrechner-${version_regex}-win64\"")

foreach(file IN LISTS checks)
    if(NOT EXISTS ${build}/${file})
        fail("${file} was not made")
        continue()
    endif()
    file(STRINGS ${build}/${file} lines ENCODING UTF-8)
    foreach(expected IN LISTS expected_${file})
        set(found OFF)
        foreach(line IN LISTS lines)
            if(line MATCHES "${expected}")
                set(found ON)
                break()
            endif()
        endforeach()
        if(NOT found)
            fail("${file} has no line matching '${expected}' with version ${version}")
        endif()
    endforeach()
    foreach(line IN LISTS lines)
        # Folder names may contain the version (the tarball's does); they do not count.
        string(REPLACE "${WORK_DIR}" "" line "${line}")
        string(REPLACE "${SOURCE_DIR}" "" line "${line}")
        if(line MATCHES "(^|[^0-9.])${real_version_regex}([^0-9]|$)")
            fail("${file} still names version ${real_version}: ${line}")
        endif()
    endforeach()
endforeach()
