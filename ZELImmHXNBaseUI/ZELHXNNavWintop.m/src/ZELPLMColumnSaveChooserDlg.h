#pragma once
// The chooser of what the host's save dialog shows: which columns and in which order, which object types,
// and the exclude option. It has no repository of its own: it reads three save preferences when the
// editor refreshes it and writes them at once after every change the user makes.
//
// Two shapes, fixed at construction by the save options: with an immersive save mode active only the
// exclude option exists; otherwise two pairs of lists (available / chosen columns, available / chosen
// types) with buttons between them follow it.
#include "ZELDlgFrame.h"

#include <cstdint>
#include <utility>
#include <vector>

class ZELDlgCheckButton;
class ZELDlgLabel;
class ZELDlgPushButton;
class ZELDlgSelectorList;
class ZELDlgToolsOptionsFrame;

class ZELPLMColumnSaveChooserDlg : public ZELDlgFrame {
public:
    ZELPLMColumnSaveChooserDlg(ZELDialog* parent, const ZELString& name);
    ~ZELPLMColumnSaveChooserDlg() override;

    ZELString GetResourceFilename(int level) const override;
    // Creates, lays out and connects the widgets; fills only the available lists. A widget that cannot be
    // made stops it (except the exclude section, which is then left out).
    virtual void Build();
    // Fills the widgets from the save preferences; writes nothing.
    virtual void ReadSettings();
    // Writes the three save preferences from the widgets.
    virtual void Apply();
    // The one handler of the buttons, the check button and the double-click on any list.
    virtual void OnAction(ZELCommand* sender, ZELNotification* notification, ZELCommandClientData data);
    // Tells the user that the first chosen type stays chosen.
    virtual void ShowAlreadyWarning();
    virtual void PopulateColNames();
    virtual void PopulateTypeNames();

    // A selection in one list clears the other three.
    void OnListColSelected(ZELCommand* sender, ZELNotification* notification, ZELCommandClientData data);
    void OnListCustoColSelected(ZELCommand* sender, ZELNotification* notification, ZELCommandClientData data);
    void OnListTypSelected(ZELCommand* sender, ZELNotification* notification, ZELCommandClientData data);
    void OnListCustoTypSelected(ZELCommand* sender, ZELNotification* notification, ZELCommandClientData data);

private:
    // Kind codes: 1 columns toward the chosen list, -1 back to the available list; 2 and -2 the same for
    // types. The display text of entry index of the kind's table; E_FAIL, text untouched, past the table.
    HRESULT GetDisplayName(int kind, int index, ZELUnicodeString& text) const;
    // The entry of the kind's table whose display text is text (the highest index when several are):
    // its index and key, or -1, an empty key and E_FAIL.
    HRESULT FindItem(int kind, const ZELUnicodeString& text, int& index, ZELString& key) const;

    struct Labels;
    // The exclude section; false when building must stop.
    bool BuildExclude();
    // The section of the lists and buttons; false when building must stop.
    bool BuildLists(Labels& labels);
    void PlaceWidgets(const Labels& labels);
    void AttachHandlers();

    // Copies the selected lines of the kind's source list into its destination and selects them there.
    void TransferSelection(int kind);
    // Refills the kind's source list with its candidates that its destination does not hold.
    void RebuildList(int kind);
    void RestoreDefaults();
    // Moves the selected chosen columns one line up (step -1) or down (step 1); false when none is selected.
    bool MoveChosenColumns(int step);
    void KeepOnlySelection(ZELDlgSelectorList* list);
    void UpdateSensitivity();

    // The key loaded for the line of text that is its occurrence-th (from 0) among the lines of that text;
    // the last one loaded with that text when fewer were, and an empty key when none was.
    ZELUnicodeString KeptColumnKey(const ZELUnicodeString& text, int occurrence) const;
    // The display texts of the columns of _columnMask, in table order.
    std::vector<ZELUnicodeString> ColumnTexts() const;
    // The columns of _columnMask joined by "&".
    ZELUnicodeString DefaultColumnString() const;
    // The source list of a kind (its destination is the source of the opposite kind); null for no kind.
    ZELDlgSelectorList* SourceOf(int kind) const;
    // Both lists of the kind exist.
    bool HasListsOf(int kind) const;

    ZELDlgFrame* _pListFrame = nullptr;
    ZELDlgSelectorList* _pListCol = nullptr;
    ZELDlgSelectorList* _pListCustoCol = nullptr; // its line order is the column order stored
    ZELDlgSelectorList* _pListTyp = nullptr;
    ZELDlgSelectorList* _pListCustoTyp = nullptr; // always in type-table order
    ZELDlgPushButton* _pBtnLeft = nullptr;
    ZELDlgPushButton* _pBtnRight = nullptr;
    ZELDlgPushButton* _pUpBtn = nullptr;
    ZELDlgPushButton* _pDownBtn = nullptr;
    ZELDlgPushButton* _pBtnClear = nullptr;
    ZELDlgToolsOptionsFrame* _pCustoResColumn = nullptr;
    ZELDlgToolsOptionsFrame* _pCustoExclude = nullptr;
    ZELDlgCheckButton* _pExcludeChkBtn = nullptr;
    std::uint8_t _isImmersive = 0;
    std::uint8_t _withCollabSpace = 0;
    std::uint8_t _singleRevision = 0;
    std::int32_t _columnMask = 0; // bit i: column i of the table may be chosen
    // The lines of the last load that name no column: the text each shows and the key it was loaded from,
    // in load order.
    std::vector<std::pair<ZELUnicodeString, ZELUnicodeString>> _keptColumnKeys;
};
