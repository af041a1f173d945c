# Titles of the save chooser's widgets, keyed by widget name.
CustoExclude.Title = Objects to save
ExcludeChkBtn.Title = Exclude objects from the save

CustoResColumn.Title = Columns and object types of the save dialog
LblAvailableCols.Title = Available columns
ListCol.Title = Columns that the save dialog can show
LblCustoCols.Title = Shown columns, in order
ListCustoCol.Title = Columns that the save dialog shows, in this order
LblAvailableTypes.Title = Available types
ListTyp.Title = Object types that the save dialog can show
LblCustoTypes.Title = Shown types
ListCustoTyp.Title = Object types that the save dialog shows

BtnRight.Title = Add >
BtnLeft.Title = < Remove
UpBtn.Title = Move up
DownBtn.Title = Move down
BtnClear.Title = Default
