include_guard(GLOBAL)

# trelm_secret(NAME): a build setting that is drawn at random, once for each build folder, when none is given.
function(trelm_secret name)
    if(NOT ${name})
        string(RANDOM LENGTH 40 value)
        set(${name} ${value} CACHE STRING "A secret of the environment" FORCE)
    endif()
endfunction()

trelm_secret(TRELM_CLIENT_SECRET)
trelm_secret(TRELM_CRYPT_SECRET)
trelm_secret(TRELM_ENCRYPTION_SEED)

# The key of the packaged environment: 32 bytes as Base64. The environment tool encrypts with the same setting.
if(NOT TRELM_ENVIRONMENT_KEY)
    set(base64 "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
    string(RANDOM LENGTH 42 ALPHABET ${base64} body)
    # The last digit carries two bits of padding, which must be zero.
    string(RANDOM LENGTH 1 ALPHABET "AEIMQUYcgkosw048" last)
    set(TRELM_ENVIRONMENT_KEY "${body}${last}=" CACHE STRING "The key of the packaged environment" FORCE)
endif()
string(LENGTH "${TRELM_ENVIRONMENT_KEY}" length)
if(NOT length EQUAL 44 OR NOT TRELM_ENVIRONMENT_KEY MATCHES "^[A-Za-z0-9+/]+=$")
    message(FATAL_ERROR "TRELM_ENVIRONMENT_KEY must be 32 bytes as Base64: 43 digits and one \"=\"")
endif()
