# Titles of the identification page's widgets, keyed by widget name.
CreationFrm.Title = Identification and creation
lblIdent.Title = Identification string:
fldIdent.Title = How new objects are identified
EnvListLbl.Title = Environment:
EnvListCmb.Title = The environment the session works in
lblEnvLock.Title = Lock the environment
SiteLabel.Title = Site:
SiteField.Title = Identifier of the site that creates the objects
lblIdentLock.Title = Lock the site identifier
CreationButton.Title = Show the creation dialog for new objects
lblINewLock.Title = Lock the creation setting

DuppliFrm.Title = Duplication
DuplicationRadBtn.Title = Offer to duplicate objects
ShowPreviewRadBtn.Title = Show a preview of the duplicated objects

NewVersionFrm.Title = Versions and attributes
NewVersionRadBtn.Title = Create a new version of a released object when it is modified
lblINewVersionFrmLock.Title = Lock the creation setting
ShowAttsFrame.Title = Attributes to show
lblShowAtts.Title = Attributes to show:
fldShowAtts.Title = Attribute names separated by semicolons
addAttBtn.Title = Add...
ShowRevAndMatFirstRadBtn.Title = Show revision and maturity first

ShowResultsFrm.Title = Search results
ShowResultsRadBtn.Title = Limit the number of results shown
ShowResultsSpinner.Title = Maximum number of results shown
