# Checks that the Windows build signs what it packages when a code-signing certificate and key
# are given, and refuses unusable signing settings by name.
# - A project copy configured for Windows (mingw-w64): a missing file, a key without its
#   certificate and an invalid timestamp address are refused. With both given, cpack signs the
#   program before dating the packaged files, and makensis signs the uninstaller and installer.
# - A small Windows program signed by code_signing.cmake with a throwaway certificate, twice
#   under different umasks: osslsigncode verifies it, its signing time is SOURCE_DATE_EPOCH,
#   both results are identical, and the program stays rwxr-xr-x.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DMINGW_CC=... [-DOSSLSIGNCODE=... -DOPENSSL=...]
#         -P windows_programs_are_signed.cmake
cmake_minimum_required(VERSION 3.25)

function(fail)
    string(JOIN "" text ${ARGN})
    message(SEND_ERROR "${text}")
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
# Placeholder files for configuring, which only checks that they exist.
set(certificate ${WORK_DIR}/code-signing.pem)
set(key ${WORK_DIR}/code-signing.key)
file(WRITE ${certificate} "")
file(WRITE ${key} "")

# Each case: certificate, key, timestamp address, and the refused setting ("taken" if signed,
# "unsigned" if nothing is).
set(cases
    "||https://timestamp.tavrin.de|unsigned"
    "${certificate}|${key}||taken"
    "${certificate}|${key}|http://timestamp.tavrin.de/rfc3161|taken"
    "${WORK_DIR}/none.pem|${key}||TAVRIN_CODE_SIGNING_CERTIFICATE"
    "${certificate}|${WORK_DIR}||TAVRIN_CODE_SIGNING_KEY"
    "${certificate}|code-signing.key||TAVRIN_CODE_SIGNING_KEY"
    "|${key}||TAVRIN_CODE_SIGNING_CERTIFICATE"
    "${certificate}|||TAVRIN_CODE_SIGNING_KEY"
    "${certificate}|${key}|timestamp.tavrin.de|TAVRIN_TIMESTAMP_URL"
    "${certificate}|${key}|file:///tmp/tsa|TAVRIN_TIMESTAMP_URL")
set(number 0)
foreach(case IN LISTS cases)
    math(EXPR number "${number} + 1")
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 given_certificate)
    list(GET case 1 given_key)
    list(GET case 2 timestamp_url)
    list(GET case 3 expected)
    set(build ${WORK_DIR}/build-${number})
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} -G Ninja
                            --toolchain ${SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake
                            -DTAVRIN_BUILD_TESTS=OFF
                            "-DTAVRIN_CODE_SIGNING_CERTIFICATE=${given_certificate}"
                            "-DTAVRIN_CODE_SIGNING_KEY=${given_key}"
                            "-DTAVRIN_TIMESTAMP_URL=${timestamp_url}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(case_name "the certificate '${given_certificate}', key '${given_key}', timestamp "
                  "address '${timestamp_url}'")
    if(NOT expected MATCHES "^(taken|unsigned)$")
        if(result EQUAL 0 OR NOT output MATCHES "${expected} is")
            fail(${case_name} " was not refused naming ${expected}:\n${output}")
        endif()
        continue()
    endif()
    if(NOT result EQUAL 0)
        fail(${case_name} " was refused:\n${output}")
        continue()
    endif()
    include(${build}/CPackConfig.cmake)
    if(expected STREQUAL "unsigned")
        if(NOT output MATCHES "The Windows programs are not signed"
           OR CPACK_PRE_BUILD_SCRIPTS MATCHES "sign_" OR CPACK_NSIS_TAVRIN_SIGNING MATCHES "!")
            fail("without a certificate the build signs, or does not say it does not:\n"
                 "${output}\n${CPACK_PRE_BUILD_SCRIPTS}\n${CPACK_NSIS_TAVRIN_SIGNING}")
        endif()
        continue()
    endif()
    # The program is signed before the packaged files get the release's time.
    list(TRANSFORM CPACK_PRE_BUILD_SCRIPTS REPLACE ".*/" "" OUTPUT_VARIABLE scripts)
    if(NOT scripts STREQUAL "sign_packaged_program.cmake;release_file_times.cmake")
        fail(${case_name} ": cpack runs ${scripts}")
    endif()
    foreach(command uninstfinalize finalize)
        set(line "(^|\n)!${command} \"[^\n]*code_signing\\.cmake'\" = 0")
        if(NOT CPACK_NSIS_TAVRIN_SIGNING MATCHES "${line}")
            fail(${case_name} ": makensis does not sign with !${command}:\n"
                 "${CPACK_NSIS_TAVRIN_SIGNING}")
        endif()
    endforeach()
    include(${build}/packaging/code_signing_values.cmake)
    if(NOT tavrin_certificate STREQUAL given_certificate OR NOT tavrin_key STREQUAL given_key
       OR NOT tavrin_timestamp_url STREQUAL timestamp_url)
        fail(${case_name} ": the signing reads '${tavrin_certificate}', '${tavrin_key}', "
             "'${tavrin_timestamp_url}'")
    endif()
endforeach()

if(NOT OSSLSIGNCODE OR NOT OPENSSL)
    message(STATUS "No osslsigncode or openssl here: no program is signed")
    return()
endif()
# A throwaway certificate for code signing, and a small program to sign.
execute_process(COMMAND ${OPENSSL} req -x509 -newkey rsa:2048 -nodes -days 2
                        -subj "/CN=Tavrin Einheitenumrechner Test"
                        -addext extendedKeyUsage=codeSigning
                        -addext keyUsage=critical,digitalSignature
                        -keyout ${key} -out ${certificate}
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "openssl made no certificate:\n${output}")
endif()
file(WRITE ${WORK_DIR}/program.c "int main(void) { return 0; }\n")
execute_process(COMMAND ${MINGW_CC} ${WORK_DIR}/program.c -o ${WORK_DIR}/program.exe
                RESULT_VARIABLE result ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${MINGW_CC} made no program:\n${output}")
endif()
set(values "")
foreach(pair "osslsigncode;${OSSLSIGNCODE}" "certificate;${certificate}" "key;${key}"
             "password_file;" "timestamp_url;" "homepage;https://tavrin.de/einheitenumrechner"
             "description;Tavrin Einheitenumrechner")
    list(GET pair 0 name)
    list(GET pair 1 value)
    string(APPEND values "set(tavrin_${name} [[${value}]])\n")
endforeach()
file(WRITE ${WORK_DIR}/code_signing_values.cmake "${values}")
# 2023-11-14 22:13:20 UTC
set(epoch 1700000000)
foreach(copy 1 2)
    file(COPY_FILE ${WORK_DIR}/program.exe ${WORK_DIR}/signed-${copy}.exe)
    execute_process(COMMAND sh -c "umask 000${copy}; exec \"$@\"" sh
                            ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}
                            ${CMAKE_COMMAND} -DSIGNING=${WORK_DIR}/code_signing_values.cmake
                            -DFILE=${WORK_DIR}/signed-${copy}.exe
                            -P ${SOURCE_DIR}/packaging/windows/code_signing.cmake
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        fail("code_signing.cmake could not sign the program:\n${output}")
        return()
    endif()
endforeach()
execute_process(COMMAND ${OSSLSIGNCODE} verify -CAfile ${certificate}
                        -in ${WORK_DIR}/signed-1.exe
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output MATCHES "Signature verification: ok")
    fail("osslsigncode does not verify the signed program:\n${output}")
endif()
if(NOT output MATCHES "Signing time: Nov 14 22:13:20 2023 GMT")
    fail("the signature does not carry SOURCE_DATE_EPOCH's time:\n${output}")
endif()
file(SHA256 ${WORK_DIR}/signed-1.exe first)
file(SHA256 ${WORK_DIR}/signed-2.exe second)
file(SHA256 ${WORK_DIR}/program.exe unsigned)
if(NOT first STREQUAL second OR first STREQUAL unsigned)
    fail("the program signed twice is not the same bytes, or not signed: ${first}, ${second}")
endif()
execute_process(COMMAND stat -c %a ${WORK_DIR}/signed-2.exe OUTPUT_VARIABLE mode
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT mode STREQUAL "755")
    fail("the signed program's mode is ${mode}, not 755")
endif()
