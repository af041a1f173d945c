# The script-driven page's tab driven through a pipe, on a store whose open page checks editability with
# warnings (optimistic locking): the page shows both when it opens, and no answer of its functions; its
# editability control unticked (a deactivation, which warns of a restart), an attribute list typed into the
# styled control's line editor (stored at once, the edit ending as with Enter), the control's add button
# opening the add-attribute window, whose OK appends the chosen attribute; reset is refused on this tab,
# which fails the pipe, and quitting without OK leaves what the page stored.
#   cmake -DZELHOST=... -DWORK=... -P pipe_script_page.cmake
include(${CMAKE_CURRENT_LIST_DIR}/dialog_transcript.cmake)

foreach(key HXNNOpenEditabilityMode HXNNOpenWarningEditionMode)
    execute_process(COMMAND "${ZELHOST}" --settings "${store}" settings set JR4HXNNOpen ${key} 1
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "settings set ${key} exited with ${status}")
    endif()
endforeach()
string(CONCAT commands "tabs\ntab NavigationPreferencesPage\nclick EditabilityChkBtn\n\n"
    "type AttributesEditor Title;Revision\nclick AddAttributeBtn\nselect AddAttribute/cmbAtt 5\n"
    "press AddAttribute ok\nreset\nquit\n")
zel_run_dialog("${commands}" out 1)
zel_split_transcript("${out}" tabs "zelhost> tab NavigationPreferencesPage" page
    "zelhost> click EditabilityChkBtn" ticked "zelhost> click AddAttributeBtn" opened
    "zelhost> press AddAttribute ok" closed)
zel_expect_shown(
    "tabs|tab 4: Navigation preferences \\(NavigationPreferencesPage\\)"
    "page|Navigation preferences  NavigationPreferencesPage\n"
    "page|Attributes to show:  ShowAttributesLbl\n"
    "page|Objects that another user is editing  EditabilityFrm\n"
    "page|\\[x\\] Check at open whether another user is editing the object"
    "page|\\(\\*\\) Warn before edition \\(optimistic locking\\)  WarningEditionRadBtn\n"
    "ticked|\\+-- Restart needed --"
    "ticked|\\[ \\] Check at open whether another user is editing the object"
    "opened|\"Title.Revision\"  AttributesEditor\n"
    "opened|Add an attribute  AddAttribute\n"
    "closed|\"Title.Revision.Owner\"  AttributesEditor\n"
    "out_errors|reset: this page stores each change at once and has no administrator values")
if("${page}${ticked}" MATCHES "answered")
    message(FATAL_ERROR "the page shows what its functions answered")
endif()
if("${closed}" MATCHES "  AddAttribute\n")
    message(FATAL_ERROR "the window is still drawn after its OK")
endif()
zel_expect_stored(HXNIdentificationSettingDlg HXNShowAttributesString "Title;Revision;Owner")
