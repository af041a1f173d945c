/*
 * Lets the user choose and order columns, choose types and set an exclude option, and stores the
 * outcome as save preferences. Build makes the widgets, ReadSettings fills the chosen lists from
 * the preferences, and user actions then arrive in OnAction, which changes the lists and has Apply
 * write them back at once. The lists hold display texts only, so keys are recovered by looking
 * those texts up in the key tables. A move takes two steps: TransferSelection copies the selected
 * lines to the partner list, and RebuildList then removes them from the list they came from.
 */
#include "ZELPLMColumnSaveChooserDlg.h"

#include "ZELApplicationFrame.h"
#include "ZELDlgCheckButton.h"
#include "ZELDlgLabel.h"
#include "ZELDlgNotify.h"
#include "ZELDlgPushButton.h"
#include "ZELDlgSelectorList.h"
#include "ZELDlgToolsOptionsFrame.h"
#include "ZELHXNNavUtilitiesTrace.h"
#include "ZELHXNPageLayout.h"
#include "ZELHXNWidgetAllocation.h"
#include "ZELImmersiveTarnDebug.h"
#include "ZELMsgCatalog.h"
#include "ZELPLMMngtSaveOptions.h"
#include "ZELPLMMngtSavePreferences.h"

#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <utility>

namespace {

constexpr const char* kClassName = "ZELPLMColumnSaveChooserDlg";
constexpr const char* kColumnCatalog = "ZELPLMListFrm";
constexpr const char* kTypeCatalog = "ZELPLMColumnSaveChooserDlg";

// The save preferences of the chooser.
constexpr int kExcludePreference = 14;
// Stored as keys in the order of the chosen list, joined by the separator, so the user's column
// order survives a reload.
constexpr int kColumnsPreference = 15;
// Stored as a mask, which carries no order: a load shows the chosen types in table order.
constexpr int kTypesPreference = 16;

// The keys are what is stored; bit i of a mask stands for entry i.
const ZELString kColumnKeys[] = {"Modification", "Lock", "Name",        "Version", "MinorVersion",
                                 "Maturity",     "Type", "CollabSpace", "Comment"};
// A type's position is its bit in the stored mask: "Port" is entry 4 and is stored as 16.
// Inserting or reordering entries changes what masks already stored mean, and kDefaultTypeMask
// with them.
const ZELString kTypeKeys[] = {"Reference", "Instance", "RepReference", "RepInstance", "Port", "Connection"};
constexpr int kColumnCount = sizeof(kColumnKeys) / sizeof(kColumnKeys[0]);
constexpr int kTypeCount = sizeof(kTypeKeys) / sizeof(kTypeKeys[0]);
// This bit and kCollabSpaceBit are positions in kColumnKeys and must follow any change of its
// order. Stored columns do not depend on that order, as they are kept by key.
constexpr int kMinorVersionBit = 4;
constexpr int kCollabSpaceBit = 7;
// Nine keys give 511, bits 0 to 8.
constexpr std::int32_t kAllColumns = (1 << kColumnCount) - 1;
constexpr int kAllTypes = (1 << kTypeCount) - 1;
// Every type but "RepInstance".
constexpr int kDefaultTypeMask = 0x37;

// The frame of the lists and of the buttons between them.
constexpr unsigned long kListFrameStyle = ZELDlgStyleGrowWidth | ZELDlgStyleFramed;
static_assert(kListFrameStyle == 0x40001);
// The box that warns that the first chosen type stays chosen.
constexpr unsigned long kWarningBoxStyle = ZELDlgStyleWarning | ZELDlgStyleOKButton;
static_assert(kWarningBoxStyle == 0x100200);

// No key may contain this text, or the next load would split it in two.
const ZELUnicodeString kSeparator("&");

// A column's text names it; an unknown key shows as itself.
ZELUnicodeString ColumnText(const ZELString& key) {
    return ZELMsgCatalog::BuildMessage(kColumnCatalog, key, nullptr, 0, key.ToUnicode());
}

// Unlike a column, a type that the catalog lacks does not fall back to its key.
ZELUnicodeString TypeText(const ZELString& key) {
    return ZELMsgCatalog::BuildMessage(kTypeCatalog, key, nullptr, 0, ZELUnicodeString());
}

// Lets GetDisplayName and FindItem serve columns and types alike; text is the lookup that turns a
// key of this table into what the lists show.
struct KeyTable {
    const ZELString* keys;
    int count;
    ZELUnicodeString (*text)(const ZELString& key);
};
constexpr KeyTable kColumns{kColumnKeys, kColumnCount, ColumnText};
constexpr KeyTable kTypes{kTypeKeys, kTypeCount, TypeText};

// The table of a kind code: columns for 1 and -1, types for 2 and -2.
const KeyTable* TableOf(int kind) {
    if (kind == 1 || kind == -1) return &kColumns;
    if (kind == 2 || kind == -2) return &kTypes;
    return nullptr;
}

bool HasBit(std::int32_t mask, int bit) {
    return (mask >> bit) & 1;
}

// A copy of the lines, so that a caller can clear or refill the list while it still works through
// the old contents.
std::vector<ZELUnicodeString> LinesOf(const ZELDlgSelectorList& list) {
    std::vector<ZELUnicodeString> lines(list.GetLineCount());
    for (int i = 0; i < list.GetLineCount(); ++i)
        list.GetLine(lines[i], i);
    return lines;
}

void AppendLines(ZELDlgSelectorList& list, const std::vector<ZELUnicodeString>& texts) {
    for (const ZELUnicodeString& text : texts)
        list.SetLine(text, -1, ZELDlgDataAdd);
}

// Ascending.
std::vector<int> SelectedLines(const ZELDlgSelectorList& list) {
    std::vector<int> selected(list.GetSelectCount());
    list.GetSelect(selected.data(), static_cast<int>(selected.size()));
    return selected;
}

void SelectTexts(ZELDlgSelectorList& list, const std::vector<ZELUnicodeString>& texts) {
    list.SetSelect(texts.data(), static_cast<int>(texts.size()), 0);
}

// The tokens of a stored column string: every text between separators, empty ones too, except after a
// separator that ends the string.
std::vector<ZELUnicodeString> SplitColumnString(const ZELUnicodeString& columns) {
    // For "a&&b&" the loop yields "a", an empty token and "b": after the last separator start
    // equals the length 5, which ends the loop without another token.
    std::vector<ZELUnicodeString> tokens;
    const int length = columns.GetLengthInChar();
    for (int start = 0; start < length;) {
        const int found = columns.SearchSubString(kSeparator, start, 1);
        const int end = found < 0 ? length : found;
        tokens.push_back(columns.SubString(start, end - start));
        start = end + 1;
    }
    return tokens;
}

// Has no null check of its own; UpdateSensitivity makes sure that its widgets exist before it
// calls this.
void SetSensitive(ZELDialog* widget, bool sensitive) {
    widget->SetSensitivity(sensitive ? ZELDlgSensitive : ZELDlgInsensitive);
}

// The display texts of the types of a mask, in table order.
std::vector<ZELUnicodeString> TypeTexts(int mask) {
    std::vector<ZELUnicodeString> texts;
    for (int type = 0; type < kTypeCount; ++type)
        if (HasBit(mask, type)) texts.push_back(TypeText(kTypeKeys[type]));
    return texts;
}

} // namespace

// The labels are laid out but not kept once Build is done.
struct ZELPLMColumnSaveChooserDlg::Labels {
    ZELDlgLabel* availableCols = nullptr;
    ZELDlgLabel* custoCols = nullptr;
    ZELDlgLabel* availableTypes = nullptr;
    ZELDlgLabel* custoTypes = nullptr;
    ZELDlgLabel* spacerAboveMoves = nullptr;
    ZELDlgLabel* spacerBelowMoves = nullptr;
};

// The options are read once, here, and stay fixed for the life of the page. With both the collab
// space column off and the single revision column on, the mask goes from 511 to 383 (minus bit 7)
// and then to 367 (minus bit 4). The mask limits which columns are offered and which are the
// default, not which stored ones are shown.
ZELPLMColumnSaveChooserDlg::ZELPLMColumnSaveChooserDlg(ZELDialog* parent, const ZELString& name)
    : ZELDlgFrame(parent, name, kFrameStyle) {
    _isImmersive = ZELPLMMngtSaveOptions::IsActive("PLM_ImmersiveSave", 0) ||
                   ZELPLMMngtSaveOptions::IsActive("PLM_ImmersiveSaveForZQ", 0) ||
                   ZELPLMMngtSaveOptions::IsActive("PLM_NewImmersiveSaveForZQ", 0);
    _withCollabSpace = ZELPLMMngtSaveOptions::IsActive("PLM_SaveWithCollabSpace", 0);
    _singleRevision = ZELPLMMngtSaveOptions::IsActive("Save_SingleRevisionColumn", 0);
    _columnMask = kAllColumns;
    if (!_withCollabSpace) _columnMask &= ~(1 << kCollabSpaceBit);
    if (_singleRevision) _columnMask &= ~(1 << kMinorVersionBit);
}

// Only forgets the widgets: they were made with this frame or one of its sections as parent, and
// nothing is deleted here.
ZELPLMColumnSaveChooserDlg::~ZELPLMColumnSaveChooserDlg() {
    _pListFrame = nullptr;
    _pListCol = nullptr;
    _pListCustoCol = nullptr;
    _pListTyp = nullptr;
    _pListCustoTyp = nullptr;
    _pBtnLeft = nullptr;
    _pBtnRight = nullptr;
    _pUpBtn = nullptr;
    _pDownBtn = nullptr;
    _pBtnClear = nullptr;
    _pCustoResColumn = nullptr;
    _pCustoExclude = nullptr;
    _pExcludeChkBtn = nullptr;
}

// Level 0 is this class's own name; higher levels go to the base class counted down by one, so
// level 1 here is level 0 there.
ZELString ZELPLMColumnSaveChooserDlg::GetResourceFilename(int level) const {
    if (level <= 0) return ZELString(kClassName);
    return ZELDlgFrame::GetResourceFilename(level - 1);
}

// An immersive page has the exclude option alone, which is why later methods must accept missing
// lists. The lists have to exist before they are populated, and placement and handlers come last
// because they work on whatever was made. When either builder returns false, the build ends before
// these two steps.
void ZELPLMColumnSaveChooserDlg::Build() {
    Labels labels;
    if (!BuildExclude()) return;
    if (!_isImmersive) {
        if (!BuildLists(labels)) return;
        PopulateColNames();
        PopulateTypeNames();
    }
    PlaceWidgets(labels);
    AttachHandlers();
}

// Returns false only when the section exists but its options frame or check button does not. The
// button gets its handler here, so AttachHandlers leaves it out.
bool ZELPLMColumnSaveChooserDlg::BuildExclude() {
    // Without its section the page goes on without the exclude option.
    if (!Made(_pCustoExclude, this, "CustoExclude", "", kFramedSectionStyle)) return true;
    ZELDlgFrame* options = _pCustoExclude->GetOptionsFrame();
    if (!options || !Made(_pExcludeChkBtn, options, "ExcludeChkBtn", 0)) return false;
    _pExcludeChkBtn->SetState(ZELDlgUnchecked, 0);
    AddAnalyseNotificationCB(_pExcludeChkBtn, _pExcludeChkBtn->GetChkBtnModifyNotification(),
                             (ZELCommandMethod)&ZELPLMColumnSaveChooserDlg::OnAction, nullptr);
    return true;
}

// Stops at the first widget that cannot be made and returns false. The lists and buttons are
// children of the one grid frame, so PlaceWidgets can align them by row and column.
bool ZELPLMColumnSaveChooserDlg::BuildLists(Labels& labels) {
    if (!Made(_pCustoResColumn, this, "CustoResColumn", "", kFramedSectionStyle)) return false;
    ZELDlgFrame* options = _pCustoResColumn->GetOptionsFrame();
    if (!options || !Made(_pListFrame, options, "ListFrame", kListFrameStyle)) return false;
    ZELDlgFrame* grid = _pListFrame;

    if (!Made(labels.availableCols, grid, "LblAvailableCols", 0) ||
        !Made(_pListCol, grid, "ListCol", kFieldStyle))
        return false;
    _pListCol->SetVisibleTextWidth(20);
    _pListCol->SetVisibleTextHeight(9);
    if (!Made(labels.custoCols, grid, "LblCustoCols", 0) ||
        !Made(_pListCustoCol, grid, "ListCustoCol", kFieldStyle))
        return false;
    _pListCustoCol->SetVisibleTextWidth(20);
    if (!Made(labels.availableTypes, grid, "LblAvailableTypes", 0) ||
        !Made(_pListTyp, grid, "ListTyp", kFieldStyle))
        return false;
    _pListTyp->SetVisibleTextHeight(7);
    if (!Made(labels.custoTypes, grid, "LblCustoTypes", 0) ||
        !Made(_pListCustoTyp, grid, "ListCustoTyp", kFieldStyle) || !Made(_pBtnRight, grid, "BtnRight", 0) ||
        !Made(_pBtnLeft, grid, "BtnLeft", 0) || !Made(labels.spacerAboveMoves, grid, "Lbl1", 0))
        return false;
    // Hidden, but still given a cell: row 3 separates the two transfer buttons in rows 1 and 2
    // from the up and down buttons in rows 4 and 5.
    labels.spacerAboveMoves->SetVisibility(ZELDlgHide);
    if (!Made(_pUpBtn, grid, "UpBtn", 0) || !Made(_pDownBtn, grid, "DownBtn", 0) ||
        !Made(labels.spacerBelowMoves, grid, "Lbl2", 0))
        return false;
    labels.spacerBelowMoves->SetVisibility(ZELDlgHide);
    return Made(_pBtnClear, grid, "BtnClear", 0);
}

// Available lists in column 0, chosen lists in column 2, the buttons between them in column 1.
void ZELPLMColumnSaveChooserDlg::PlaceWidgets(const Labels& labels) {
    // Cells count within each widget's own parent, which is why several entries share cell 0, 0.
    // In the grid frame the column lists span rows 1 to 5 beside the buttons, and the type lists
    // stand in row 7 under their labels in row 6.
    const struct {
        ZELDialog* widget;
        int row, column, width, height;
        unsigned long justification;
    } places[] = {
        {_pCustoExclude, 0, 0, 1, 1, kJustify},
        {_pExcludeChkBtn, 0, 0, 2, 1, kJustify},
        {_pCustoResColumn, 2, 0, 1, 1, kJustify},
        {_pListFrame, 0, 0, 1, 1, kJustify},
        {labels.availableCols, 0, 0, 1, 1, kJustify},
        {_pListCol, 1, 0, 1, 5, kJustify},
        {labels.custoCols, 0, 2, 1, 1, kJustify},
        {_pListCustoCol, 1, 2, 1, 5, kJustify},
        {labels.availableTypes, 6, 0, 1, 1, kJustify},
        {_pListTyp, 7, 0, 1, 1, kJustify},
        {labels.custoTypes, 6, 2, 1, 1, kJustify},
        {_pListCustoTyp, 7, 2, 1, 1, kJustify},
        {_pBtnRight, 1, 1, 1, 1, kCentredJustify},
        {_pBtnLeft, 2, 1, 1, 1, kCentredJustify},
        {labels.spacerAboveMoves, 3, 1, 1, 1, kCentredJustify},
        {_pUpBtn, 4, 1, 1, 1, kCentredJustify},
        {_pDownBtn, 5, 1, 1, 1, kCentredJustify},
        {labels.spacerBelowMoves, 6, 1, 1, 1, kCentredJustify},
        {_pBtnClear, 7, 1, 1, 1, kCentredJustify},
    };
    // Widgets that were not made are null and are skipped, as the lists and their buttons are on
    // an immersive page.
    for (const auto& place : places)
        if (place.widget)
            place.widget->SetGridConstraints(place.row, place.column, place.width, place.height,
                                             place.justification);
    if (_pListFrame) {
        // The two outer columns with the lists take the extra width; the button column between
        // them keeps its own.
        _pListFrame->SetGridColumnResizable(0, 1);
        _pListFrame->SetGridColumnResizable(1, 0);
        _pListFrame->SetGridColumnResizable(2, 1);
    }
}

// Activating a line goes to OnAction with the list as sender, so it acts like the transfer button
// for that list. Selecting a line goes to a handler of its own per list, since that handler must
// know which selection to keep.
void ZELPLMColumnSaveChooserDlg::AttachHandlers() {
    const auto onAction = (ZELCommandMethod)&ZELPLMColumnSaveChooserDlg::OnAction;
    for (ZELDlgPushButton* button : {_pBtnRight, _pBtnLeft, _pUpBtn, _pDownBtn, _pBtnClear})
        if (button)
            AddAnalyseNotificationCB(button, button->GetPushBActivateNotification(), onAction, nullptr);
    const std::pair<ZELDlgSelectorList*, ZELCommandMethod> lists[] = {
        {_pListCol, (ZELCommandMethod)&ZELPLMColumnSaveChooserDlg::OnListColSelected},
        {_pListCustoCol, (ZELCommandMethod)&ZELPLMColumnSaveChooserDlg::OnListCustoColSelected},
        {_pListTyp, (ZELCommandMethod)&ZELPLMColumnSaveChooserDlg::OnListTypSelected},
        {_pListCustoTyp, (ZELCommandMethod)&ZELPLMColumnSaveChooserDlg::OnListCustoTypSelected},
    };
    for (const auto& [list, onSelect] : lists) {
        if (!list) continue;
        AddAnalyseNotificationCB(list, list->GetListActivateNotification(), onAction, nullptr);
        AddAnalyseNotificationCB(list, list->GetListSelectNotification(), onSelect, nullptr);
    }
}

// Offers all columns of the mask, chosen or not; the chosen ones are taken out when ReadSettings
// calls RebuildList.
void ZELPLMColumnSaveChooserDlg::PopulateColNames() {
    if (!_pListCol) return;
    _pListCol->ClearLine();
    AppendLines(*_pListCol, ColumnTexts());
}

void ZELPLMColumnSaveChooserDlg::PopulateTypeNames() {
    ZELHXNNavUtilitiesTrace::WifTraceIN(kClassName, "PopulateTypeNames");
    if (_pListTyp) {
        _pListTyp->ClearLine();
        AppendLines(*_pListTyp, TypeTexts(kAllTypes));
    }
    ZELHXNNavUtilitiesTrace::WifTraceOUT(kClassName, "PopulateTypeNames");
}

// Needs Build to have run. The chosen lists are filled first, because RebuildList derives the
// available lists from what they hold.
void ZELPLMColumnSaveChooserDlg::ReadSettings() {
    // A stored 0 leaves a set button as it is.
    if (_pExcludeChkBtn && ZELPLMMngtSavePreferences::GetValue(kExcludePreference) == 1)
        _pExcludeChkBtn->SetState(ZELDlgChecked, 0);
    if (_isImmersive) return;
    if (!_pListCustoCol) {
        ZELImmersiveTarnDebug();
        return;
    }
    ZELUnicodeString columns = ZELPLMMngtSavePreferences::GetStringValue(kColumnsPreference);
    const int typeMask = ZELPLMMngtSavePreferences::GetValue(kTypesPreference);

    // The stored keys are shown as they are: unknown ones, keys outside the mask and duplicates too.
    _pListCustoCol->ClearLine();
    // No stored columns means the default, so an emptied list of chosen columns comes back as the
    // full default on the next load.
    if (columns.IsEmpty()) columns = DefaultColumnString();
    // Belongs to the lines loaded below; entries of an earlier load would otherwise be handed out
    // by KeptColumnKey.
    _keptColumnKeys.clear();
    for (const ZELUnicodeString& token : SplitColumnString(columns)) {
        const ZELUnicodeString text = ColumnText(ZELString::FromUnicode(token));
        _pListCustoCol->SetLine(text, -1, ZELDlgDataAdd);
        int index = -1;
        ZELString key;
        // The lookup goes by the shown text, just as Apply will do it, so a key is kept exactly
        // when Apply could not find it again from its line.
        if (ZEL_FAILED(FindItem(1, text, index, key))) _keptColumnKeys.emplace_back(text, token);
    }

    if (_pListCustoTyp) {
        _pListCustoTyp->ClearLine();
        // A stored 0 stands for the default 0x37, that is 1 + 2 + 4 + 16 + 32, without the 8 of
        // "RepInstance". A negative value shows no types at all.
        const int mask = typeMask == 0 ? kDefaultTypeMask : typeMask;
        if (mask > 0) AppendLines(*_pListCustoTyp, TypeTexts(mask));
    }

    UpdateSensitivity();
    RebuildList(1);
    RebuildList(2);
}

// Writes the whole state of the page, not just what changed. The exclude option comes first
// because it is all that a page without lists has to store.
void ZELPLMColumnSaveChooserDlg::Apply() {
    ZELHXNNavUtilitiesTrace::WifTraceIN(kClassName, "Apply");
    // -1 records that there is no button to read, as distinct from an unchecked one.
    const int exclude = !_pExcludeChkBtn ? -1 : _pExcludeChkBtn->GetState() == ZELDlgChecked ? 1 : 0;
    ZELPLMMngtSavePreferences::SetValue(kExcludePreference, exclude);
    if (!_pListCustoCol || !_pListCustoTyp) return;

    ZELUnicodeString columns;
    int index = -1;
    ZELString key;
    // The texts of the lines of no column met so far, each as often as it was met.
    std::vector<ZELUnicodeString> unknown;
    for (int line = 0; line < _pListCustoCol->GetLineCount(); ++line) {
        ZELUnicodeString text;
        _pListCustoCol->GetLine(text, line);
        // Goes by the line number and not by whether columns is still empty, so an empty key kept
        // for the first line does not lose its place.
        if (line > 0) columns += kSeparator;
        if (ZEL_SUCCEEDED(FindItem(1, text, index, key))) {
            columns += key.ToUnicode();
            continue;
        }
        // A line of no column was loaded from a key the table lacks (a later host's, say), shown with its
        // heading, which may be anything: the key it was loaded from is kept.
        columns += KeptColumnKey(text, static_cast<int>(std::count(unknown.begin(), unknown.end(), text)));
        unknown.push_back(text);
    }
    ZELPLMMngtSavePreferences::SetStringValue(kColumnsPreference, columns);

    int types = 0;
    for (const ZELUnicodeString& text : LinesOf(*_pListCustoTyp)) {
        // The result can be ignored because FindItem resets index to -1 first: a text of no type
        // sets no bit, nor the previous line's again. "Reference" and "Port" together give 1 + 16
        // = 17.
        FindItem(2, text, index, key);
        if (index >= 0) types |= 1 << index;
    }
    ZELPLMMngtSavePreferences::SetValue(kTypesPreference, types);
    ZELHXNNavUtilitiesTrace::WifTraceOUT(kClassName, "Apply");
}

void ZELPLMColumnSaveChooserDlg::OnAction(ZELCommand* sender, ZELNotification*, ZELCommandClientData) {
    // The null test matters: without it, a call without a sender would match a check button that
    // was never made.
    if (sender && sender == _pExcludeChkBtn) {
        Apply();
        return;
    }
    if (!_pListCustoCol || !_pListCustoTyp) return;
    if (!sender) {
        UpdateSensitivity();
        return;
    }
    // The selection handlers leave at most one list with a selection: each move finds one kind to move.
    if (sender == _pBtnRight || sender == _pListCol || sender == _pListTyp) {
        // The kind without a selection passes through with nothing to move. Apply reads only the
        // chosen lists, which already hold the added lines, so it may run before the available
        // list is rebuilt.
        for (int kind : {1, 2}) {
            if (!HasListsOf(kind)) continue;
            TransferSelection(kind);
            Apply();
            RebuildList(kind);
        }
    } else if (sender == _pBtnLeft || sender == _pListCustoCol || sender == _pListCustoTyp) {
        // Here the order matters: the chosen list still holds the moved lines until RebuildList
        // removes them, and an earlier Apply would store them as chosen.
        for (int kind : {-1, -2}) {
            if (!HasListsOf(kind)) continue;
            TransferSelection(kind);
            RebuildList(kind);
            Apply();
        }
    } else if (sender == _pUpBtn || sender == _pDownBtn) {
        if (MoveChosenColumns(sender == _pUpBtn ? -1 : 1)) Apply();
    } else if (sender == _pBtnClear) {
        RestoreDefaults();
        Apply();
    }
    UpdateSensitivity();
}

// Copies the selected lines of the kind's source to its partner and moves the selection along with
// them. The source keeps its lines, so the positions read at the start stay valid throughout the
// loop; the caller must follow with RebuildList for the same kind to remove them.
void ZELPLMColumnSaveChooserDlg::TransferSelection(int kind) {
    if (_isImmersive) return;
    ZELDlgSelectorList* source = SourceOf(kind);
    ZELDlgSelectorList* destination = SourceOf(-kind);
    if (!source || !destination) return;
    std::vector<ZELUnicodeString> moved;
    for (int position : SelectedLines(*source)) {
        // The first chosen type stays chosen.
        if (kind == -2 && position == 0) {
            // Only this line is skipped; other selected types are still moved once the user has
            // closed the box.
            ShowAlreadyWarning();
            continue;
        }
        ZELUnicodeString text;
        [[maybe_unused]] const HRESULT read = source->GetLine(text, position);
        assert(read == S_OK); // a selected line is a line of its list
        // Added columns go to the end; everything else to its place in table order, unknown texts first.
        int at = -1;
        if (kind != 1) {
            // The place is the number of lines whose table index is smaller. With "Reference" (0)
            // and "Port" (4) in the list, "Instance" (1) has one such line and goes in at 1,
            // between them. An unknown text has index -1, below which there is nothing, so it goes
            // in at 0.
            int index = -1, other = -1;
            ZELString key;
            FindItem(kind, text, index, key);
            at = 0;
            for (const ZELUnicodeString& line : LinesOf(*destination)) {
                FindItem(kind, line, other, key);
                if (other < index) ++at;
            }
        }
        destination->SetLine(text, at, ZELDlgDataAdd);
        moved.push_back(text);
    }
    // Clearing the source before selecting in the destination keeps the rule that at most one list
    // has a selection.
    source->ClearSelect();
    SelectTexts(*destination, moved);
}

// Removes from the kind's list whatever its partner holds, comparing display texts. The available
// lists are refilled from the tables, which also puts them in table order and drops unknown texts
// sent back earlier. The chosen lists keep their own lines, as their order is the user's and they
// may hold columns outside the mask.
void ZELPLMColumnSaveChooserDlg::RebuildList(int kind) {
    ZELDlgSelectorList* target = SourceOf(kind);
    ZELDlgSelectorList* partner = SourceOf(-kind);
    if (!target || !partner) return;
    const std::vector<ZELUnicodeString> taken = LinesOf(*partner);
    const std::vector<ZELUnicodeString> candidates = kind == 1   ? ColumnTexts()
                                                     : kind == 2 ? TypeTexts(kAllTypes)
                                                                 : LinesOf(*target);
    // Must come after the candidates are taken, which for a chosen list are the lines cleared
    // here.
    target->ClearLine();
    for (const ZELUnicodeString& candidate : candidates)
        if (std::find(taken.begin(), taken.end(), candidate) == taken.end())
            target->SetLine(candidate, -1, ZELDlgDataAdd);
}

// What a load of empty preferences shows.
void ZELPLMColumnSaveChooserDlg::RestoreDefaults() {
    // Uses both chosen lists without a check; OnAction has returned before this when either is
    // missing.
    _pListCustoCol->ClearLine();
    AppendLines(*_pListCustoCol, ColumnTexts());
    _pListCustoTyp->ClearLine();
    AppendLines(*_pListCustoTyp, TypeTexts(kDefaultTypeMask));
    RebuildList(1);
    RebuildList(2);
}

// A selected block moves by one line and keeps its inner order: the line it moves over passes it.
bool ZELPLMColumnSaveChooserDlg::MoveChosenColumns(int step) {
    // Expects that the block is not already at the edge it moves toward, which UpdateSensitivity
    // ensures by disabling the button.
    std::vector<int> selected = SelectedLines(*_pListCustoCol);
    if (selected.empty()) return false;
    std::vector<ZELUnicodeString> texts;
    for (int position : selected) {
        ZELUnicodeString text;
        [[maybe_unused]] const HRESULT read = _pListCustoCol->GetLine(text, position);
        assert(read == S_OK); // a selected line is a line of its list
        texts.push_back(text);
    }
    // Moving down starts with the lowest line. With B and C selected in A B C D, C goes first,
    // giving A B D C, then B, giving A D B C. Starting with B would only swap it with C, and the
    // positions taken before would no longer fit.
    if (step > 0) std::reverse(selected.begin(), selected.end());
    for (int position : selected) {
        ZELUnicodeString text;
        _pListCustoCol->GetLine(text, position);
        _pListCustoCol->ClearLine(position);
        _pListCustoCol->SetLine(text, position + step, ZELDlgDataAdd);
    }
    // The lines were removed and added again, so they are selected anew by text; the user can then
    // press the button repeatedly.
    SelectTexts(*_pListCustoCol, texts);
    return true;
}

void ZELPLMColumnSaveChooserDlg::OnListColSelected(ZELCommand*, ZELNotification*, ZELCommandClientData) {
    KeepOnlySelection(_pListCol);
}

void ZELPLMColumnSaveChooserDlg::OnListCustoColSelected(ZELCommand*, ZELNotification*, ZELCommandClientData) {
    KeepOnlySelection(_pListCustoCol);
}

void ZELPLMColumnSaveChooserDlg::OnListTypSelected(ZELCommand*, ZELNotification*, ZELCommandClientData) {
    KeepOnlySelection(_pListTyp);
}

void ZELPLMColumnSaveChooserDlg::OnListCustoTypSelected(ZELCommand*, ZELNotification*, ZELCommandClientData) {
    KeepOnlySelection(_pListCustoTyp);
}

// Keeps the rule that OnAction relies on, at most one list with a selection, and then adapts the
// buttons to the list that now has it.
void ZELPLMColumnSaveChooserDlg::KeepOnlySelection(ZELDlgSelectorList* kept) {
    if (_isImmersive) return;
    for (ZELDlgSelectorList* list : {_pListCol, _pListCustoCol, _pListTyp, _pListCustoTyp})
        if (list && list != kept) list->ClearSelect();
    UpdateSensitivity();
}

void ZELPLMColumnSaveChooserDlg::UpdateSensitivity() {
    // Works on a complete set of lists and buttons or not at all, so the code below needs no
    // further null checks.
    for (ZELDialog* widget :
         std::initializer_list<ZELDialog*>{_pListCol, _pListCustoCol, _pListTyp, _pListCustoTyp, _pBtnLeft,
                                           _pBtnRight, _pUpBtn, _pDownBtn, _pBtnClear})
        if (!widget) return;
    // All buttons start disabled and are enabled only where a condition below holds, so no state
    // is left over from the previous selection.
    for (ZELDlgPushButton* button : {_pBtnLeft, _pUpBtn, _pDownBtn, _pBtnRight, _pBtnClear})
        SetSensitive(button, false);

    if (_pListCol->GetSelectCount() > 0 || _pListTyp->GetSelectCount() > 0) SetSensitive(_pBtnRight, true);
    if (_pListCustoCol->GetSelectCount() > 0 || _pListCustoTyp->GetSelectCount() > 0) {
        // The first chosen type alone cannot go back.
        const bool firstTypeAlone = _pListCustoTyp->GetSelectCount() == 1 && _pListCustoTyp->IsSelect(0);
        if (!firstTypeAlone) SetSensitive(_pBtnLeft, true);
        const int lines = _pListCustoCol->GetLineCount();
        if (lines > 0 && _pListCustoCol->GetSelectCount() > 0) {
            // From the first line a move up would ask for position -1, which SetLine takes as the
            // end of the list.
            if (!_pListCustoCol->IsSelect(0)) SetSensitive(_pUpBtn, true);
            if (!_pListCustoCol->IsSelect(lines - 1)) SetSensitive(_pDownBtn, true);
        }
    }
    // Nothing to restore once every column is chosen and only "RepInstance" is left of the types.
    if (_pListCol->GetLineCount() != 0 || _pListTyp->GetLineCount() != 1) SetSensitive(_pBtnClear, true);
}

// Without a main window to stand under, the box is left out and the type simply stays chosen.
void ZELPLMColumnSaveChooserDlg::ShowAlreadyWarning() {
    ZELApplicationFrame* frame = ZELApplicationFrame::GetFrame();
    ZELDlgWindow* mainWindow = frame ? frame->GetMainWindow() : nullptr;
    if (!mainWindow) return;
    auto* box = new ZELDlgNotify(mainWindow, "notif", kWarningBoxStyle);
    ZELMsgCatalog catalog;
    catalog.LoadMessageCatalog(kTypeCatalog);
    const ZELUnicodeString title =
        catalog.BuildMessage("Already.Warning.Title", nullptr, 0, ZELUnicodeString());
    const ZELUnicodeString text =
        catalog.BuildMessage("Already.Warning.Text", nullptr, 0, ZELUnicodeString());
    box->DisplayBlocked(text, title);
    // Comes after the blocking call, when the user is done with the box.
    box->RequestDelayedDestruction();
}

// Fails for an unknown kind or an index outside the table, and then leaves text untouched. The
// sign of the kind makes no difference, since both lists of a pair share one table.
HRESULT ZELPLMColumnSaveChooserDlg::GetDisplayName(int kind, int index, ZELUnicodeString& text) const {
    const KeyTable* table = TableOf(kind);
    if (!table || index < 0 || index >= table->count) return E_FAIL;
    text = table->text(table->keys[index]);
    return S_OK;
}

// Finds the table entry that shows as text. On failure index is -1 and key is empty, values that
// callers use without looking at the result. The column mask plays no part, so a stored column
// that the page no longer offers is still recognized and written back under its key.
HRESULT ZELPLMColumnSaveChooserDlg::FindItem(int kind, const ZELUnicodeString& text, int& index,
                                             ZELString& key) const {
    index = -1;
    key = ZELString();
    const KeyTable* table = TableOf(kind);
    if (!table) return E_FAIL;
    // Runs from the end, so of two entries with the same display text the later one is found.
    for (int entry = table->count - 1; entry >= 0; --entry) {
        ZELUnicodeString display;
        GetDisplayName(kind, entry, display);
        if (display == text) {
            index = entry;
            key = table->keys[entry];
            return S_OK;
        }
    }
    return E_FAIL;
}

// Gives the stored key of an unknown line. Several unknown keys may show the same text, so
// occurrence counts the equal lines before this one: keys X and Y under one heading go back as X
// for occurrence 0 and Y for 1. Past the last match that last key is returned, and without any
// match an empty one.
ZELUnicodeString ZELPLMColumnSaveChooserDlg::KeptColumnKey(const ZELUnicodeString& text,
                                                           int occurrence) const {
    ZELUnicodeString key;
    for (const auto& [shown, stored] : _keptColumnKeys) {
        if (shown != text) continue;
        key = stored;
        if (occurrence-- == 0) break;
    }
    return key;
}

// The offered columns in table order, used both to fill the available list and as the default
// choice.
std::vector<ZELUnicodeString> ZELPLMColumnSaveChooserDlg::ColumnTexts() const {
    std::vector<ZELUnicodeString> texts;
    for (int column = 0; column < kColumnCount; ++column)
        if (HasBit(_columnMask, column)) texts.push_back(ColumnText(kColumnKeys[column]));
    return texts;
}

// The same columns as ColumnTexts, but as keys in the stored form. A mask of 367 gives
// "Modification&Lock&Name&Version&Maturity&Type&Comment".
ZELUnicodeString ZELPLMColumnSaveChooserDlg::DefaultColumnString() const {
    ZELUnicodeString columns;
    for (int column = 0; column < kColumnCount; ++column) {
        if (!HasBit(_columnMask, column)) continue;
        if (!columns.IsEmpty()) columns += kSeparator;
        columns += kColumnKeys[column].ToUnicode();
    }
    return columns;
}

// Positive kinds are the available lists, negative ones the chosen lists, so the partner of a kind
// is its negation. The result is null for a list that was not made, which callers check.
ZELDlgSelectorList* ZELPLMColumnSaveChooserDlg::SourceOf(int kind) const {
    switch (kind) {
    case 1:
        return _pListCol;
    case -1:
        return _pListCustoCol;
    case 2:
        return _pListTyp;
    case -2:
        return _pListCustoTyp;
    default:
        return nullptr;
    }
}

// Asks for both sides, as a move needs a list to take from and one to add to; the answer is the
// same for a kind and its negation.
bool ZELPLMColumnSaveChooserDlg::HasListsOf(int kind) const {
    return SourceOf(kind) && SourceOf(-kind);
}
