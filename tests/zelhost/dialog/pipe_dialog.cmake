# The interactive dialog driven through a pipe, as a person would type at it: on a temporary store, go to
# the open page, tick the editability control, acknowledge the restart warning and press OK; then untick
# it (acknowledging the warning again), press Cancel, mistype a line index and quit. The page after Cancel
# shows what OK committed, the mistake is named, and the store, read by zelhost settings, holds what OK
# committed.
#   cmake -DZELHOST=... -DWORK=... -P pipe_dialog.cmake
include(${CMAKE_CURRENT_LIST_DIR}/dialog_transcript.cmake)

# Each empty line acknowledges a warning.
string(CONCAT commands "tab ZELHXNMainEditor\nclick ControlPrivilegeAtOpenChkBtn\n\nok\n"
    "click ControlPrivilegeAtOpenChkBtn\n\ncancel\nselect 1 first\nquit\n")
zel_run_dialog("${commands}" out)
zel_split_transcript("${out}" before_ok "committed every page" after_ok
    "cancelled the changes since the last ok" after_cancel)
set(control "CheckButton ControlPrivilegeAtOpenChkBtn \"[^\"]*\" \\[0,1\\]")
zel_expect_shown(
    "before_ok|\\+-- Restart needed --" "before_ok|press Enter to close" "before_ok|${control} checked"
    "after_ok|${control} unchecked" "after_cancel|${control} checked"
    "after_cancel|\"first\" is not a line index")
zel_expect_stored(JR4HXNNOpen HXNNOpenEditabilityMode 1)
