# The interactive dialog driven through a pipe, as a person would type at it: on a temporary store, tick
# the editability control, acknowledge the restart warning, press OK and quit; then the store, read by
# zelhost settings, holds the ticked value.
#   cmake -DZELHOST=... -DWORK=... -P pipe_dialog.cmake
foreach(required ZELHOST WORK)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "pipe_dialog.cmake needs -D${required}=...")
    endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(store "${WORK}/settings.db")
# The empty line acknowledges the warning.
file(WRITE "${WORK}/commands.txt" "click ControlPrivilegeAtOpenChkBtn\n\nok\nquit\n")

execute_process(COMMAND "${ZELHOST}" --settings "${store}"
    INPUT_FILE "${WORK}/commands.txt" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the dialog exited with ${status}")
endif()
foreach(expected "\\+-- Restart needed --" "press Enter to close" "committed every page"
        "CheckButton ControlPrivilegeAtOpenChkBtn \"[^\"]*\" \\[0,1\\] checked")
    if(NOT out MATCHES "${expected}")
        message(FATAL_ERROR "the dialog did not show: ${expected}")
    endif()
endforeach()

execute_process(COMMAND "${ZELHOST}" --settings "${store}" settings get JR4HXNNOpen HXNNOpenEditabilityMode
    RESULT_VARIABLE status OUTPUT_VARIABLE value ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT value STREQUAL "1\n")
    message(FATAL_ERROR "HXNNOpenEditabilityMode in the store: \"${value}\" (exit ${status}) ${err}, expected 1")
endif()
