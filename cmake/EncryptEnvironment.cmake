# cmake -DSANDBOX=... -DENCRYPT=... -DOUTPUT=... -P EncryptEnvironment.cmake
# The sandbox's environment, with the build's secrets, goes straight into the encryption tool: its plain text is
# written to no file.
execute_process(COMMAND ${SANDBOX} --packaged --print-config
                COMMAND ${ENCRYPT} - ${OUTPUT}
                RESULTS_VARIABLE results)
foreach(result IN LISTS results)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The packaged environment could not be made: ${results}")
    endif()
endforeach()
