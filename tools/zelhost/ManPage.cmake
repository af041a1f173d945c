# Writes zelhost's manual page, as zelhost help --man prints it, into OUTPUT.
#   cmake -DZELHOST=... -DOUTPUT=... -P ManPage.cmake
execute_process(COMMAND "${ZELHOST}" help --man OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(REMOVE "${OUTPUT}")
    message(FATAL_ERROR "zelhost help --man failed (${status})")
endif()
