# The script-driven page's tab driven through a pipe: its editability control ticked (its function answers
# on the page's status line), an attribute list typed into the styled control's line editor (stored at
# once, the edit ending as with Enter), the control's add button opening the add-attribute window, whose
# OK appends the chosen attribute; reset is refused on this tab, and quitting without OK leaves what the
# page stored.
#   cmake -DZELHOST=... -DWORK=... -P pipe_script_page.cmake
include(${CMAKE_CURRENT_LIST_DIR}/dialog_transcript.cmake)

string(CONCAT commands "tabs\ntab NavigationPreferencesPage\nclick EditabilityChkBtn\n"
    "type AttributesEditor Title;Revision\nclick AddAttributeBtn\nselect AddAttribute/cmbAtt 5\n"
    "press AddAttribute ok\nreset\nquit\n")
zel_run_dialog("${commands}" out)
zel_split_transcript("${out}" tabs "zelhost> tab NavigationPreferencesPage" page
    "zelhost> click EditabilityChkBtn" ticked "zelhost> click AddAttributeBtn" opened
    "zelhost> press AddAttribute ok" closed "zelhost> reset" reset)
set(editor "ZELVidCtlLineEditor AttributesEditor \\[0,1\\] text=")
zel_expect_shown(
    "tabs|tab 4: Navigation preferences \\(NavigationPreferencesPage\\)"
    "page|Frame NavigationPreferencesPage \"Navigation preferences\""
    "page|ZELVidCtlView BelvastCtlTweakerEditorWithButton \\[0,0\\]"
    "ticked|CheckButton EditabilityChkBtn \"[^\"]*\" \\[0,0\\] checked"
    "ticked|Label StatusLbl \"Editability answered .\"FirstActivation.\"\""
    "opened|${editor}\"Title.Revision\""
    "opened|ZELPLMDlgAddAttribute AddAttribute"
    "closed|${editor}\"Title.Revision.Owner\""
    "reset|has no administrator values")
zel_expect_stored(HXNIdentificationSettingDlg HXNShowAttributesString "Title;Revision;Owner")
