# The interactive dialog driven through a pipe, as a person would type at it: on a temporary store, go to
# the open page, tick the editability control, acknowledge the restart warning and press OK; then untick
# it (acknowledging the warning again), press Cancel, mistype a line index and quit. The page after Cancel
# shows what OK committed, the mistake is named, and the store, read by zelhost settings, holds what OK
# committed.
#   cmake -DZELHOST=... -DWORK=... -P pipe_dialog.cmake
include(${CMAKE_CURRENT_LIST_DIR}/dialog_support.cmake)
# Each empty line acknowledges a warning.
run_dialog(out "tab ZELHXNMainEditor\nclick ControlPrivilegeAtOpenChkBtn\n\nok\nclick ControlPrivilegeAtOpenChkBtn\n\n"
                "cancel\nselect 1 first\nquit\n")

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
expect_shown(
        "before_ok|\\+-- Restart needed --" "before_ok|press Enter to close" "before_ok|${control} checked"
        "after_ok|${control} unchecked" "after_cancel|${control} checked"
        "after_cancel|\"first\" is not a line index")

expect_stored(JR4HXNNOpen HXNNOpenEditabilityMode 1)
