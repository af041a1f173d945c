# Titles of the open options page's widgets, keyed by widget name.
JR4HXNNOpenSettingDlg.Title = Open

OtherFrm.Title = Opening objects
LockChkBtn.Title = Lock objects when they are opened
WarningElemNbChkBtn.Title = Warn before opening more elements than:
WarningSpinner.Title = Maximum number of elements opened without a warning
ControlPrivilegeAtOpenChkBtn.Title = Check at open whether another user is editing the object
EditabilityModeLock.Title = Lock the editability setting
ForbidEditionRadBtn.Title = Forbid edition while another user edits the object (pessimistic locking)
WarnPessEditionRadBtn.Title = Warn before edition (pessimistic locking)
WarnEditionRadBtn.Title = Warn before edition (optimistic locking)

EditorMngtFrm.Title = Editors
EditNone3DSRepChkBtn.Title = Open representations without 3D in a separate editor

RepsWithout3DPreference.Title = Representations without 3D
RepsWithout3DChkBtn.Title = Open representations that have no 3D geometry
