# Asks PROGRAM for its options a number of times: each run prints them and exits, cleanly, at once after it started,
# whatever its threads were doing.
foreach(run RANGE 1 20)
    execute_process(COMMAND ${PROGRAM} --help RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE errors TIMEOUT 60)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "Run ${run} of ${PROGRAM} --help ended with ${code}:\n${errors}")
    endif()
endforeach()
