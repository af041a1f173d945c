# The interactive dialog driven through a pipe, as a person would type at it: on a temporary store, tick
# the editability control, acknowledge the restart warning and press OK; then untick it (acknowledging the
# warning again), press Cancel, mistype a line index and quit. The page after Cancel shows what OK committed,
# the mistake is named, and the store, read by zelhost settings, holds what OK committed.
#   cmake -DZELHOST=... -DWORK=... -P pipe_dialog.cmake
foreach(required ZELHOST WORK)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "pipe_dialog.cmake needs -D${required}=...")
    endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(store "${WORK}/settings.db")
# Each empty line acknowledges a warning.
file(WRITE "${WORK}/commands.txt"
    "click ControlPrivilegeAtOpenChkBtn\n\nok\nclick ControlPrivilegeAtOpenChkBtn\n\ncancel\n"
    "select 1 first\nquit\n")

execute_process(COMMAND "${ZELHOST}" --settings "${store}"
    INPUT_FILE "${WORK}/commands.txt" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the dialog exited with ${status}")
endif()

# The transcript in the three stretches that the commands ok and cancel end.
string(FIND "${out}" "committed every page" ok)
string(FIND "${out}" "cancelled the changes since the last ok" cancel)
if(ok LESS 0 OR cancel LESS ok)
    message(FATAL_ERROR "the dialog did not confirm ok and then cancel")
endif()
string(SUBSTRING "${out}" 0 ${ok} before_ok)
math(EXPR changed_length "${cancel} - ${ok}")
string(SUBSTRING "${out}" ${ok} ${changed_length} after_ok)
string(SUBSTRING "${out}" ${cancel} -1 after_cancel)
set(control "CheckButton ControlPrivilegeAtOpenChkBtn \"[^\"]*\" \\[0,1\\]")
foreach(stretch_and_expected
        "before_ok|\\+-- Restart needed --" "before_ok|press Enter to close" "before_ok|${control} checked"
        "after_ok|${control} unchecked" "after_cancel|${control} checked"
        "after_cancel|\"first\" is not a line index")
    string(REPLACE "|" ";" parts "${stretch_and_expected}")
    list(GET parts 0 stretch)
    list(GET parts 1 expected)
    if(NOT "${${stretch}}" MATCHES "${expected}")
        message(FATAL_ERROR "the dialog did not show ${expected} (${stretch})")
    endif()
endforeach()

execute_process(COMMAND "${ZELHOST}" --settings "${store}" settings get JR4HXNNOpen HXNNOpenEditabilityMode
    RESULT_VARIABLE status OUTPUT_VARIABLE value ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT value STREQUAL "1\n")
    message(FATAL_ERROR "HXNNOpenEditabilityMode in the store: \"${value}\" (exit ${status}) ${err}, expected 1")
endif()
