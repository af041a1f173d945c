# What the pipe scripts of the interactive dialog share: a fresh work folder, the dialog run on its store
# with the commands of a file, what parts of its transcript show, and a value read back from the store by
# zelhost settings.
foreach(required ZELHOST WORK)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "${CMAKE_SCRIPT_MODE_FILE} needs -D${required}=...")
    endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(store "${WORK}/settings.db")

# Runs the dialog on the store with the commands, one a line (the arguments, joined), and gives its standard
# output in out_var.
function(run_dialog out_var)
    string(CONCAT commands ${ARGN})
    file(WRITE "${WORK}/commands.txt" "${commands}")
    execute_process(COMMAND "${ZELHOST}" --settings "${store}"
        INPUT_FILE "${WORK}/commands.txt" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    message("${out}${err}")
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the dialog exited with ${status}")
    endif()
    set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# Each argument is "STRETCH|REGEX": fails unless the variable STRETCH (a part of the transcript) matches.
function(expect_shown)
    foreach(stretch_and_expected ${ARGN})
        string(REPLACE "|" ";" parts "${stretch_and_expected}")
        list(GET parts 0 stretch)
        list(GET parts 1 expected)
        if(NOT "${${stretch}}" MATCHES "${expected}")
            message(FATAL_ERROR "the dialog did not show ${expected} (${stretch})")
        endif()
    endforeach()
endfunction()

# Fails unless the store holds value under repository and key.
function(expect_stored repository key value)
    execute_process(COMMAND "${ZELHOST}" --settings "${store}" settings get ${repository} ${key}
        RESULT_VARIABLE status OUTPUT_VARIABLE stored ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT stored STREQUAL "${value}\n")
        message(FATAL_ERROR "${key} in the store: \"${stored}\" (exit ${status}) ${err}, expected ${value}")
    endif()
endfunction()
