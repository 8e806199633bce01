include_guard(GLOBAL)

# The loopback port of the sandbox that the packaged environment names, and on which `./run` starts it.
set(TRELM_SANDBOX_PORT 47390 CACHE STRING "The port of the sandbox that the packaged environment names")
if(NOT TRELM_SANDBOX_PORT MATCHES "^[0-9]+$" OR TRELM_SANDBOX_PORT LESS 1024 OR TRELM_SANDBOX_PORT GREATER 65535)
    message(FATAL_ERROR "TRELM_SANDBOX_PORT must be a port number from 1024 to 65535")
endif()
