# What the pipe tests of the interactive dialog share: the dialog run through a pipe on a store of its own,
# its transcript cut into the stretches that chosen lines begin, what each stretch must show, and a value
# read back from the store by zelhost settings. Include it with ZELHOST and WORK defined.
foreach(required ZELHOST WORK)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "the dialog test needs -D${required}=...")
    endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(store "${WORK}/settings.db")

# zel_run_dialog(COMMANDS OUT [STATUS]): the dialog on the store with COMMANDS (one a line) on its standard
# input; OUT is set to its standard output and OUT_errors to its standard error. The dialog must end with
# exit code STATUS, 0 unless given (1 when a command is meant to be refused).
function(zel_run_dialog commands out)
    set(expected 0)
    if(ARGC GREATER 2)
        set(expected ${ARGV2})
    endif()
    file(WRITE "${WORK}/commands.txt" "${commands}")
    execute_process(COMMAND "${ZELHOST}" --settings "${store}"
        INPUT_FILE "${WORK}/commands.txt" RESULT_VARIABLE status OUTPUT_VARIABLE transcript ERROR_VARIABLE err)
    message("${transcript}${err}")
    if(NOT status EQUAL expected)
        message(FATAL_ERROR "the dialog exited with ${status}, expected ${expected}")
    endif()
    set(${out} "${transcript}" PARENT_SCOPE)
    set(${out}_errors "${err}" PARENT_SCOPE)
endfunction()

# zel_split_transcript(TRANSCRIPT FIRST [MARKER NAME]...): sets FIRST to the transcript up to the first
# MARKER, and each NAME to the stretch from its MARKER up to the next one. The markers must come in order.
function(zel_split_transcript transcript first)
    set(name ${first})
    set(start 0)
    set(pairs ${ARGN})
    while(pairs)
        list(POP_FRONT pairs marker next)
        string(SUBSTRING "${transcript}" ${start} -1 rest)
        string(FIND "${rest}" "${marker}" offset)
        if(offset LESS 0)
            message(FATAL_ERROR "the dialog did not show \"${marker}\" after the stretch ${name}")
        endif()
        string(SUBSTRING "${rest}" 0 ${offset} stretch)
        set(${name} "${stretch}" PARENT_SCOPE)
        math(EXPR start "${start} + ${offset}")
        set(name ${next})
    endwhile()
    string(SUBSTRING "${transcript}" ${start} -1 stretch)
    set(${name} "${stretch}" PARENT_SCOPE)
endfunction()

# zel_expect_shown(STRETCH|REGEX...): each stretch (a variable's name) must match its regular expression.
function(zel_expect_shown)
    foreach(stretch_and_expected ${ARGN})
        string(FIND "${stretch_and_expected}" "|" bar)
        string(SUBSTRING "${stretch_and_expected}" 0 ${bar} stretch)
        math(EXPR after "${bar} + 1")
        string(SUBSTRING "${stretch_and_expected}" ${after} -1 expected)
        if(NOT "${${stretch}}" MATCHES "${expected}")
            message(FATAL_ERROR "the dialog did not show ${expected} (${stretch})")
        endif()
    endforeach()
endfunction()

# zel_expect_stored(REPOSITORY KEY VALUE): what zelhost settings get prints for the key of the store.
function(zel_expect_stored repository key value)
    execute_process(COMMAND "${ZELHOST}" --settings "${store}" settings get ${repository} ${key}
        RESULT_VARIABLE status OUTPUT_VARIABLE stored ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT stored STREQUAL "${value}\n")
        message(FATAL_ERROR "${key} of ${repository} in the store: \"${stored}\" (exit ${status}) ${err}, expected ${value}")
    endif()
endfunction()
