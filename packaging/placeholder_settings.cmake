# Writes to FILE the settings of a configured build that a release must not publish as they
# are (an example domain, the example id, the default name; see tavrin_placeholder_settings),
# one per line. FILE is empty if there are none.
#   cmake -DVALUES=BUILD/channel_values.cmake -DOUTPUT=FILE -P placeholder_settings.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/SettingsFiles.cmake)
include(${VALUES})
tavrin_placeholder_settings(placeholders ${TAVRIN_SETTINGS})
file(WRITE ${OUTPUT} "${placeholders}")
