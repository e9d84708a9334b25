# Writes each channel's files once the release's packages exist: an RPM recipe, a PKGBUILD, and
# winget's and Scoop's manifests, filled in with the version, the addresses and the SHA-256 of
# the tarball, installer and ZIP (cmake/SettingsFiles.cmake).
#   cmake -DVALUES=BUILD/channel_values.cmake -DRELEASE=FOLDER -P make_channel_files.cmake
# FOLDER holds the packages; the files go into FOLDER/channels.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/SettingsFiles.cmake)
include(${VALUES})

set(name tavrin-einheitenumrechner-${PROJECT_VERSION})
set(packages tarball setup zip)
set(files ${name}.tar.gz ${name}-win64-setup.exe ${name}-win64.zip)
foreach(package file IN ZIP_LISTS packages files)
    if(NOT EXISTS ${RELEASE}/${file})
        message(FATAL_ERROR "No ${file} in ${RELEASE}")
    endif()
    file(SHA256 ${RELEASE}/${file} tavrin_${package}_sha256)
endforeach()
file(REMOVE_RECURSE ${RELEASE}/channels)
tavrin_configure_channel_files(${RELEASE}/channels)
