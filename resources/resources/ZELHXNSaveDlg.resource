# Titles of the save options page; the chooser's resources give those of its widgets.
SettingSaveDlg.Title = Save
