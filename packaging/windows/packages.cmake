# Windows: the program alone in its folder, with a short German LIESMICH.txt and the licence;
# nothing else is needed to run it. CPack makes a portable ZIP of that folder and an installer
# for the current user (NSIS, from NSIS.template.in next to this file).
install(TARGETS einheitenumrechner RUNTIME DESTINATION .)

# LIESMICH.txt, and the licence text next to it.
tavrin_configure_windows_texts(${CMAKE_CURRENT_BINARY_DIR} licence_text)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/LIESMICH.txt ${licence_text} DESTINATION .)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_FILE_NAME tavrin-einheitenumrechner-${PROJECT_VERSION}-win64)
# The installer's file name ends in -setup; cpack sets it for that generator only.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_file_names.cmake)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Tavrin Einheitenumrechner")
# The same key for every version, so a newer version replaces the entry in "Apps & features".
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${TAVRIN_APP_ID})
# cpack looks for NSIS.template.in here before using its own, which installs for all users.
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
# Values the template puts into NSIS strings, escaped for them.
tavrin_rights_notice(year holder)
tavrin_escape(nsis CPACK_NSIS_TAVRIN_PUBLISHER "${holder}")
tavrin_escape(nsis CPACK_NSIS_TAVRIN_COPYRIGHT "Copyright © ${year} ${holder}")
tavrin_escape(nsis CPACK_NSIS_TAVRIN_HOMEPAGE "${TAVRIN_HOMEPAGE}")
tavrin_escape(nsis CPACK_NSIS_TAVRIN_ICON
              "${PROJECT_SOURCE_DIR}/resources/icons/einheitenumrechner.ico")
tavrin_escape(nsis CPACK_NSIS_TAVRIN_SIDE_PICTURE
              "${PROJECT_SOURCE_DIR}/resources/pictures/installer-side.bmp")

# With a code-signing certificate and key (code_signing.cmake), sign the program in the ZIP and
# in the installer, the uninstaller inside the installer, and the installer.
set(CPACK_NSIS_TAVRIN_SIGNING "; Not signed: the build has no code-signing certificate.")
if(TAVRIN_CODE_SIGNING_CERTIFICATE STREQUAL "" AND TAVRIN_CODE_SIGNING_KEY STREQUAL "")
    message(STATUS "The Windows programs are not signed: TAVRIN_CODE_SIGNING_CERTIFICATE and "
                   "TAVRIN_CODE_SIGNING_KEY are not set")
else()
    set(files TAVRIN_CODE_SIGNING_CERTIFICATE TAVRIN_CODE_SIGNING_KEY)
    if(NOT TAVRIN_CODE_SIGNING_PASSWORD_FILE STREQUAL "")
        list(APPEND files TAVRIN_CODE_SIGNING_PASSWORD_FILE)
    endif()
    foreach(setting IN LISTS files)
        if(NOT IS_ABSOLUTE "${${setting}}" OR NOT EXISTS "${${setting}}"
           OR IS_DIRECTORY "${${setting}}")
            message(FATAL_ERROR "${setting} is \"${${setting}}\", which is no file: the Windows "
                                "programs are signed with a certificate and a key (and its "
                                "passphrase), each the absolute path of a file.")
        endif()
    endforeach()
    if(NOT TAVRIN_TIMESTAMP_URL STREQUAL "")
        tavrin_refuse_unfit_settings(WEB_ADDRESSES TAVRIN_TIMESTAMP_URL)
    endif()
    find_program(TAVRIN_OSSLSIGNCODE osslsigncode REQUIRED)
    set(signing ${CMAKE_CURRENT_BINARY_DIR}/code_signing_values.cmake)
    set(values "# Made by CMake when configuring; read by packaging/windows/code_signing.cmake.\n")
    foreach(pair "osslsigncode;TAVRIN_OSSLSIGNCODE" "certificate;TAVRIN_CODE_SIGNING_CERTIFICATE"
                 "key;TAVRIN_CODE_SIGNING_KEY" "password_file;TAVRIN_CODE_SIGNING_PASSWORD_FILE"
                 "timestamp_url;TAVRIN_TIMESTAMP_URL"
                 "homepage;TAVRIN_HOMEPAGE" "description;CPACK_PACKAGE_INSTALL_DIRECTORY")
        list(GET pair 0 name)
        list(GET pair 1 setting)
        tavrin_cmake_literal(value "${${setting}}")
        string(APPEND values "set(tavrin_${name} ${value})\n")
    endforeach()
    file(WRITE ${signing} "${values}")
    set(CPACK_TAVRIN_CODE_SIGNING ${signing})
    list(APPEND CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/sign_packaged_program.cmake)
    # The command makensis runs on the uninstaller and the installer (%1 is the file): a shell
    # command line inside an NSIS string.
    set(command "")
    foreach(word "${CMAKE_COMMAND}" "-DSIGNING=${signing}" "-DFILE=%1" -P
                 "${CMAKE_CURRENT_LIST_DIR}/code_signing.cmake")
        tavrin_quote_shell(word "${word}")
        string(APPEND command " ${word}")
    endforeach()
    string(STRIP "${command}" command)
    tavrin_escape(nsis command "${command}")
    set(CPACK_NSIS_TAVRIN_SIGNING
        "!uninstfinalize \"${command}\" = 0\n!finalize \"${command}\" = 0")
    message(STATUS "The Windows programs are signed with ${TAVRIN_CODE_SIGNING_CERTIFICATE}")
endif()
