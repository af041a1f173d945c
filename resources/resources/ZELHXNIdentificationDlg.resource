# The identification page as the identification editor builds it; its widgets' titles come from
# ZELHXNIdentificationOptionsDlg.resource.
HXNIdentificationSettingDlg.Title = Identification
