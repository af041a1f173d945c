# Titles of the add-attribute dialog's widgets, keyed by widget name. The type chooser is named after the
# page that opens the dialog.
AddAttribute.Title = Add an attribute
SelFrame.Title = Object type and attribute
HXNIdentificationSettingDlg.Title = Object type
AttFrame.Title = Attribute of the type
lblAtt.Title = Attribute:
cmbAtt.Title = Attributes of the chosen type, sorted
