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
