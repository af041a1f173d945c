# The identification page's add-attribute window driven through a pipe (PLMID_ShowAddAttBtn defined): the
# add button opens it below the page, a type is chosen in its type chooser (reached inside the window, as
# it carries the page's name), a type the metadata lacks is refused with the types it offers, an attribute
# is selected and the window's OK appends it and closes it; the dialog's OK saves the attributes to show.
# The refused type fails the pipe.
#   cmake -DZELHOST=... -DWORK=... -P pipe_add_attribute.cmake
include(${CMAKE_CURRENT_LIST_DIR}/dialog_transcript.cmake)

set(chooser "AddAttribute/HXNIdentificationSettingDlg")
string(CONCAT commands "tab ZELHXNIdentificationEditor\nclick addAttBtn\nchoose ${chooser} Part\n"
    "choose ${chooser} Gear\nselect AddAttribute/cmbAtt 1\npress AddAttribute ok\nok\nquit\n")
zel_run_dialog("${commands}" out 1)
zel_split_transcript("${out}" open "zelhost> press AddAttribute ok" closed)
zel_expect_shown(
    "open|Add an attribute  AddAttribute\n"
    "open|\\[Part\\] Object type  HXNIdentificationSettingDlg\n"
    "out_errors|Object type: there is no type \"Gear\" \\(the types are Product, Part, Document\\)\\."
    "closed|\"Title.Revision.Mass\" [^[]*fldShowAtts\n")
if("${closed}" MATCHES "  AddAttribute\n")
    message(FATAL_ERROR "the window is still drawn after its OK")
endif()
zel_expect_stored(HXNIdentificationSettingDlg HXNShowAttributesString "Title;Revision;Mass")
