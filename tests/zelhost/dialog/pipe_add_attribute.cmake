# The identification page's add-attribute window driven through a pipe (PLMID_ShowAddAttBtn defined): the
# add button opens it below the page, a type is chosen in its type chooser (reached inside the window, as
# it carries the page's name), a type the metadata lacks is refused with the types it offers, an attribute
# is selected and the window's OK appends it and closes it; the dialog's OK saves the attributes to show.
#   cmake -DZELHOST=... -DWORK=... -P pipe_add_attribute.cmake
include(${CMAKE_CURRENT_LIST_DIR}/dialog_transcript.cmake)

set(chooser "AddAttribute/HXNIdentificationSettingDlg")
string(CONCAT commands "tab ZELHXNIdentificationEditor\nclick addAttBtn\nchoose ${chooser} Part\n"
    "choose ${chooser} Gear\nselect AddAttribute/cmbAtt 1\npress AddAttribute ok\nok\nquit\n")
zel_run_dialog("${commands}" out)
zel_split_transcript("${out}" open "zelhost> press AddAttribute ok" closed)
zel_expect_shown(
    "open|ZELPLMDlgAddAttribute AddAttribute"
    "open|ZELImmTypeChooseFrame HXNIdentificationSettingDlg \"[^\"]*\" \\[0,0\\] type=\"Part\""
    "open|no type \"Gear\" \\(it offers Product, Part, Document\\)"
    "closed|Editor fldShowAtts \"[^\"]*\" \\[1,1\\] text=\"Title.Revision.Mass\"")
if("${closed}" MATCHES "AddAttribute \"")
    message(FATAL_ERROR "the window is still drawn after its OK")
endif()
zel_expect_stored(HXNIdentificationSettingDlg HXNShowAttributesString "Title;Revision;Mass")
