# Windows: the program alone in its folder, beside a short German LIESMICH.txt and the licence;
# nothing else is needed to run it. CPack makes a portable ZIP of that folder and an installer
# for the current user (NSIS, with the template NSIS.template.in beside this file).
install(TARGETS einheitenumrechner RUNTIME DESTINATION .)

# LIESMICH.txt, and the licence's text beside it.
tavrin_configure_windows_texts(${CMAKE_CURRENT_BINARY_DIR} licence_text)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/LIESMICH.txt ${licence_text} DESTINATION .)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_FILE_NAME tavrin-einheitenumrechner-${PROJECT_VERSION}-win64)
# The installer's file name ends in -setup: set by cpack for that generator alone.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_file_names.cmake)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Tavrin Einheitenumrechner")
# One entry in "Apps & features" whatever the version, so that a newer one takes its place.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${TAVRIN_APP_ID})
# cpack looks for NSIS.template.in here before its own, which installs for all users.
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
# What the template writes into NSIS strings, escaped for them.
tavrin_rights_notice(year holder)
tavrin_escape(nsis CPACK_NSIS_TAVRIN_PUBLISHER "${holder}")
tavrin_escape(nsis CPACK_NSIS_TAVRIN_COPYRIGHT "Copyright © ${year} ${holder}")
tavrin_escape(nsis CPACK_NSIS_TAVRIN_HOMEPAGE "${TAVRIN_HOMEPAGE}")
tavrin_escape(nsis CPACK_NSIS_TAVRIN_ICON
              "${PROJECT_SOURCE_DIR}/resources/icons/einheitenumrechner.ico")
tavrin_escape(nsis CPACK_NSIS_TAVRIN_SIDE_PICTURE
              "${PROJECT_SOURCE_DIR}/resources/pictures/installer-side.bmp")
