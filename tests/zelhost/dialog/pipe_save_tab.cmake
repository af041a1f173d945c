# The save tab of the interactive dialog driven through a pipe with the commands of any list and button:
# move a block of two columns down, double-click the first chosen type (its warning is acknowledged with
# an empty line and the type stays), add the type left available, and press OK; then double-click a column
# away and press Cancel. The store holds what OK committed, and Cancel brings the column back.
#   cmake -DZELHOST=... -DWORK=... -P pipe_save_tab.cmake
include(${CMAKE_CURRENT_LIST_DIR}/dialog_transcript.cmake)

string(CONCAT commands "tab ZELHXNSaveEditor\nselect ListCustoCol 1,2\nclick DownBtn\n"
    "activate ListCustoTyp 0\n\nselect ListTyp 0\nclick BtnRight\nok\n"
    "activate ListCustoCol 0\ncancel\nquit\n")
zel_run_dialog("${commands}" out)
zel_split_transcript("${out}" before_ok "committed every page" after_ok
    "cancelled the changes since the last ok" after_cancel)
# A list's lines follow it, "[x]" marking the selected ones, each with its index.
set(columns "  ListCustoCol\n")
set(types "  ListCustoTyp\n")
zel_expect_shown(
    "before_ok|${columns} +\\[ \\] Modified  line 0\n +\\[ \\] Revision  line 1\n +\\[x\\] Lock  line 2\n +\\[x\\] Name  line 3\n +\\[ \\] Minor revision  line 4\n"
    "before_ok|\\+-- Type kept --" "before_ok|press Enter or type ack to close"
    "before_ok|${types} +\\[ \\] Reference  line 0\n +\\[ \\] Instance  line 1\n +\\[ \\] Representation reference  line 2\n +\\[x\\] Representation instance  line 3\n"
    "after_ok|${columns} +\\[ \\] Revision  line 0\n +\\[ \\] Lock  line 1\n"
    "after_cancel|${columns} +\\[ \\] Modified  line 0\n +\\[ \\] Revision  line 1\n +\\[ \\] Lock  line 2\n")
zel_expect_stored(HXNPropagate SavePreference15 "Modification&Version&Lock&Name&MinorVersion&Maturity&Type&Comment")
zel_expect_stored(HXNPropagate SavePreference16 63)
