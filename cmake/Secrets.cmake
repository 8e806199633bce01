include_guard(GLOBAL)

# The build's secrets: the client secrets of the environment, its encryption seed and the key of the packaged
# environment. Each is a cache setting; one that is not given is drawn once for each build folder.
#
# They are drawn by OpenSSL's generator, never by string(RANDOM), whose one 32-bit seed would give them all away
# together. The build folder holds them (in its cache and its compile commands), so it is made private to its owner.

find_program(TRELM_OPENSSL openssl REQUIRED)
mark_as_advanced(TRELM_OPENSSL)

# trelm_draw_secret(OUT BYTES FORM): BYTES random bytes as "hex" or "base64".
function(trelm_draw_secret out bytes form)
    execute_process(COMMAND ${TRELM_OPENSSL} rand -${form} ${bytes}
        OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed OR value STREQUAL "")
        message(FATAL_ERROR "openssl rand gave no secret")
    endif()
    set(${out} ${value} PARENT_SCOPE)
endfunction()

# trelm_secret(NAME): a build setting that is drawn at random, once for each build folder, when none is given.
function(trelm_secret name)
    if(NOT ${name})
        trelm_draw_secret(value 20 hex)
        set(${name} ${value} CACHE STRING "A secret of the environment" FORCE)
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
    return() # a script that draws secrets of its own needs no build folder
endif()

file(CHMOD ${CMAKE_BINARY_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

trelm_secret(TRELM_CLIENT_SECRET)
trelm_secret(TRELM_CRYPT_SECRET)
trelm_secret(TRELM_ENCRYPTION_SEED)

# The key of the packaged environment: 32 bytes as Base64. The environment tool encrypts with the same setting.
if(NOT TRELM_ENVIRONMENT_KEY)
    trelm_draw_secret(key 32 base64)
    set(TRELM_ENVIRONMENT_KEY "${key}" CACHE STRING "The key of the packaged environment" FORCE)
endif()
string(LENGTH "${TRELM_ENVIRONMENT_KEY}" length)
if(NOT length EQUAL 44 OR NOT TRELM_ENVIRONMENT_KEY MATCHES "^[A-Za-z0-9+/]+=$")
    message(FATAL_ERROR "TRELM_ENVIRONMENT_KEY must be 32 bytes as Base64: 43 digits and one \"=\"")
endif()
