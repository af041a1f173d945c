# Runs one scenario script with zelhost run, as a person would from the shell:
#   cmake -DZELHOST=... -DSCRIPT=... -DSUPPORT=... -DWORK=... [-DPAGE=FILE] [-DEXPECT_EXIT=N]
#         [-DEXPECT_STDERR=REGEX] [-DSETTINGS=PATH] -P run_scenario.cmake
# The script gets the support functions appended, where their declarations are hoisted and leave the
# script's own line numbers as they are. With PAGE, the page script runs first, as zelhost run runs it, and
# the scenario's checks follow it (their line numbers then count on from the page's last line). The
# scenario passes when zelhost exits with EXPECT_EXIT (0 unless given) and, when EXPECT_STDERR is given,
# its standard error matches it.
foreach(required ZELHOST SCRIPT SUPPORT WORK)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "run_scenario.cmake needs -D${required}=...")
    endif()
endforeach()
if(NOT DEFINED EXPECT_EXIT)
    set(EXPECT_EXIT 0)
endif()

file(READ "${SCRIPT}" script)
if(DEFINED PAGE)
    file(READ "${PAGE}" page)
    set(script "${page}\n${script}")
endif()
file(READ "${SUPPORT}" support)
get_filename_component(name "${SCRIPT}" NAME)
file(MAKE_DIRECTORY "${WORK}")
set(combined "${WORK}/${name}")
file(WRITE "${combined}" "${script}\n${support}")

set(settings)
if(DEFINED SETTINGS)
    file(REMOVE "${SETTINGS}")
    set(settings --settings "${SETTINGS}")
endif()
execute_process(COMMAND "${ZELHOST}" ${settings} run "${combined}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT "${err}" STREQUAL "")
    message("standard error:\n${err}")
endif()
# A sanitizer's report fails the scenario whatever the exit code.
if("${err}" MATCHES "Sanitizer|runtime error:")
    message(FATAL_ERROR "zelhost run ${name} met a sanitizer report")
endif()
if(NOT "${status}" STREQUAL "${EXPECT_EXIT}")
    message(FATAL_ERROR "zelhost run ${name} exited with ${status}, expected ${EXPECT_EXIT}")
endif()
if(DEFINED EXPECT_STDERR AND NOT "${err}" MATCHES "${EXPECT_STDERR}")
    message(FATAL_ERROR "standard error does not match: ${EXPECT_STDERR}")
endif()
