# Writes what zelhost help TOPIC prints (--man: the manual page; scripting: the scripting reference) into
# OUTPUT.
#   cmake -DZELHOST=... -DTOPIC=... -DOUTPUT=... -P HelpPage.cmake
execute_process(COMMAND "${ZELHOST}" help ${TOPIC} OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(REMOVE "${OUTPUT}")
    message(FATAL_ERROR "zelhost help ${TOPIC} failed (${status})")
endif()
