# Authenticode signing of the Windows programs with osslsigncode, using
# TAVRIN_CODE_SIGNING_CERTIFICATE and TAVRIN_CODE_SIGNING_KEY (its passphrase, if any, is in
# TAVRIN_CODE_SIGNING_PASSWORD_FILE). Signs the program before cpack packs it
# (sign_packaged_program.cmake), and the uninstaller and the installer as makensis makes them
# (!uninstfinalize, !finalize). The signing time is the release time (SOURCE_DATE_EPOCH), so
# the same key always signs the same program into the same bytes. A timestamp from
# TAVRIN_TIMESTAMP_URL, if set, is added on top.
#   cmake -DSIGNING=BUILD/code_signing_values.cmake -DFILE=PROGRAM -P code_signing.cmake
# signs PROGRAM in place.
cmake_minimum_required(VERSION 3.25)

# tavrin_sign_windows_program(FILE): signs FILE in place, with the settings of the file SIGNING.
function(tavrin_sign_windows_program file)
    include(${SIGNING})
    if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
        message(FATAL_ERROR "No SOURCE_DATE_EPOCH to sign ${file} with")
    endif()
    set(options "")
    if(NOT tavrin_password_file STREQUAL "")
        list(APPEND options -readpass "${tavrin_password_file}")
    endif()
    if(NOT tavrin_timestamp_url STREQUAL "")
        list(APPEND options -ts "${tavrin_timestamp_url}")
    endif()
    execute_process(COMMAND "${tavrin_osslsigncode}" sign -certs "${tavrin_certificate}"
                            -key "${tavrin_key}" -h sha256 -n "${tavrin_description}"
                            -i "${tavrin_homepage}" -time $ENV{SOURCE_DATE_EPOCH} ${options}
                            -in "${file}" -out "${file}.signed"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        file(REMOVE "${file}.signed")
        message(FATAL_ERROR "osslsigncode could not sign ${file}:\n${output}")
    endif()
    file(RENAME "${file}.signed" "${file}")
    # rwxr-xr-x as installed, not what the umask gave osslsigncode's file: the ZIP keeps modes.
    file(CHMOD "${file}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                     GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    tavrin_sign_windows_program("${FILE}")
endif()
