// A small plug-in whose one settings page holds a widget of every kind of the toolkit, a lock, a push
// button that shows a modal box and one that opens a dialog window, so that the browser tests meet each
// of them as zelhost serve draws it. Each callback writes what it received into the label "EchoLabel";
// the check button's state is the setting "Checked" of the repository "ZelhostGallery".
#include "ZELDlgCheckButton.h"
#include "ZELDlgCombo.h"
#include "ZELDlgDialog.h"
#include "ZELDlgEditor.h"
#include "ZELDlgFrame.h"
#include "ZELDlgLabel.h"
#include "ZELDlgLock.h"
#include "ZELDlgNotify.h"
#include "ZELDlgPushButton.h"
#include "ZELDlgRadioButton.h"
#include "ZELDlgSelectorList.h"
#include "ZELDlgSpinner.h"
#include "ZELDlgToolsOptionsFrame.h"
#include "ZELEditor.h"
#include "ZELEditorFactory.h"
#include "ZELFillDictionary.h"
#include "ZELIGenericFactory.h"
#include "ZELIUserSettings.h"
#include "ZELMetaClass.h"
#include "ZELOMModule.h"
#include "ZELSysSettingRepository.h"

#include <iterator>
#include <string>

namespace {

// The page and the editor each look the repository up by this name, so that what the page writes
// is what the editor commits or rolls back.
constexpr const char* kRepository = "ZelhostGallery";
constexpr const char* kCheckedKey = "Checked";
constexpr unsigned long kStretch = 30;

std::string Utf8(const ZELUnicodeString& text) {
    return text.ConvertToUTF8();
}

// Joins the indexes of the selected lines, counted from 0, with commas: the first and third lines
// selected give "0,2", and no selection gives an empty string.
std::string Selection(const ZELDlgLineList& list) {
    std::string selected;
    for (int i = 0; i < list.GetLineCount(); ++i)
        if (list.IsSelect(i)) selected += (selected.empty() ? "" : ",") + std::to_string(i);
    return selected;
}

} // namespace

// The settings page. Build creates the widgets and connects them to the callbacks, Read loads the
// stored setting into the check button, and each callback reports through Echo. Widgets that are
// needed after Build are kept in members.
class ZELGalleryPage : public ZELDlgFrame {
public:
    // Sets only the title. Build must run before Read or Echo, which use widget pointers that are
    // null until then.
    explicit ZELGalleryPage(ZELDialog* parent) : ZELDlgFrame(parent, "GalleryPage", 0) {
        SetTitle(ZELUnicodeString("Gallery"));
    }

    void Build() {
        auto* section = new ZELDlgToolsOptionsFrame(this, "GallerySection", "", 0);
        section->SetTitle(ZELUnicodeString("Every kind"));
        section->SetGridConstraints(0, 0, 1, 1, kStretch);
        // The rows below go into the section's inner options frame, not into the section itself.
        ZELDlgFrame* frame = section->GetOptionsFrame();
        frame->SetGridColumnResizable(1, 1);

        // Created before any callback is connected, since each of them writes into this label
        // through Echo.
        echo_ = Place(new ZELDlgLabel(frame, "EchoLabel", 0), 0, 0, 2, "nothing yet");

        auto* lockHolder = Place(new ZELDlgFrame(frame, "CheckFrm", 0), 1, 0, 2, "");
        // Without the repository, info stays as constructed and the lock is created all the same.
        ZELSettingInfo info;
        if (ZELSysSettingRepository* repository = ZELSysSettingRepository::GetRepository(kRepository))
            repository->GetInfo(kCheckedKey, &info, 0);
        auto* lock =
            Place(new ZELDlgLock(lockHolder, "GalleryLock", info, 0), 0, 0, 1, "Lock the check button");
        check_ = Place(new ZELDlgCheckButton(lockHolder, "GalleryChkBtn", 0), 0, 1, 1, "A check button");
        lock->AddAssociatedDialog(check_);
        On(check_, check_->GetChkBtnModifyNotification(), &ZELGalleryPage::OnChecked);
        On(lock, lock->GetChkBtnModifyNotification(), &ZELGalleryPage::OnLock);

        auto* radios = Place(new ZELDlgFrame(frame, "RadioFrm", 0), 2, 0, 2, "Radio buttons");
        const char* radioNames[] = {"FirstRadBtn", "SecondRadBtn"};
        // Both radio buttons have the same parent frame and the same callback, which tells them
        // apart by the sender's name.
        for (int row = 0; row < 2; ++row) {
            auto* radio =
                Place(new ZELDlgRadioButton(radios, radioNames[row], 0), row, 0, 1, radioNames[row]);
            On(radio, radio->GetRadBtnModifyNotification(), &ZELGalleryPage::OnRadio);
        }

        editor_ = Place(new ZELDlgEditor(frame, "GalleryEditor", 0), 3, 0, 2, "A line of text");
        editor_->SetVisibleTextWidth(24);
        On(editor_, editor_->GetEditModifyNotification(), &ZELGalleryPage::OnTyped);
        notes_ = Place(new ZELDlgEditor(frame, "NotesEditor", 0), 4, 0, 2, "Notes");
        notes_->SetVisibleTextWidth(30);
        notes_->SetVisibleTextHeight(3);
        // This editor shares OnTyped with the one above, so the echo starts with the name of the
        // editor that was typed in.
        On(notes_, notes_->GetEditModifyNotification(), &ZELGalleryPage::OnTyped);

        spinner_ = Place(new ZELDlgSpinner(frame, "GallerySpinner", 0), 5, 0, 1, "A number from 0 to 10");
        spinner_->SetRange(0, 10, 10, 0);
        // A printf format without decimals and at least two characters wide, so that 3 is written
        // with a space before it. OnSpun echoes the formatted value, not the bare number.
        spinner_->SetFormat("%2.0f");
        spinner_->SetCurrentValue(3, 0);
        On(spinner_, spinner_->GetSpinnerModifyNotification(), &ZELGalleryPage::OnSpun);

        combo_ = Place(new ZELDlgCombo(frame, "GalleryCombo", 0), 6, 0, 1, "A combo");
        for (const char* line : {"Alpha", "Beta", "Gamma"})
            combo_->SetLine(ZELUnicodeString(line), -1, ZELDlgDataAdd);
        On(combo_, combo_->GetComboSelectNotification(), &ZELGalleryPage::OnComboSelected);

        list_ = Place(new ZELDlgSelectorList(frame, "GalleryList", 0), 7, 0, 1, "A list");
        list_->SetVisibleTextHeight(4);
        for (const char* line : {"One", "Two", "Three", "Four"})
            list_->SetLine(ZELUnicodeString(line), -1, ZELDlgDataAdd);
        On(list_, list_->GetListSelectNotification(), &ZELGalleryPage::OnListSelected);
        // Selecting and activating are separate notifications with a callback each, so the echo
        // shows which of them arrived.
        On(list_, list_->GetListActivateNotification(), &ZELGalleryPage::OnListActivated);

        auto* boxButton = Place(new ZELDlgPushButton(frame, "BoxBtn", 0), 8, 0, 1, "Show a box");
        On(boxButton, boxButton->GetPushBActivateNotification(), &ZELGalleryPage::OnBox);
        auto* dialogButton = Place(new ZELDlgPushButton(frame, "DialogBtn", 0), 8, 1, 1, "Open a dialog");
        On(dialogButton, dialogButton->GetPushBActivateNotification(), &ZELGalleryPage::OnOpenDialog);

        // This check button and the next are kept in no member and connected to no callback: they
        // get their state here, and the page does not touch them again.
        auto* hidden = Place(new ZELDlgCheckButton(frame, "HiddenChkBtn", 0), 9, 0, 1, "Never shown");
        hidden->SetVisibility(ZELDlgHide);
        auto* insensitive =
            Place(new ZELDlgCheckButton(frame, "InsensitiveChkBtn", 0), 9, 1, 1, "Insensitive");
        insensitive->SetSensitivity(ZELDlgInsensitive);
    }

    void Read() {
        int checked = 0;
        if (ZELSysSettingRepository* repository = ZELSysSettingRepository::GetRepository(kRepository))
            if (repository->ReadAttr(kCheckedKey, &checked) != 1) checked = 0;
        check_->SetState(checked ? ZELDlgChecked : ZELDlgUnchecked, 0);
    }

    void OnChecked(ZELCommand*, ZELNotification*, ZELCommandClientData) {
        const int checked = check_->GetState() == ZELDlgChecked ? 1 : 0;
        // The new state goes into the repository at once, but the editor's CommitEditor saves it
        // and CancelEditor rolls it back.
        if (ZELSysSettingRepository* repository = ZELSysSettingRepository::GetRepository(kRepository))
            repository->WriteAttr(kCheckedKey, &checked);
        // Echoes the button's own state, so the label changes even when there is no repository to
        // write to.
        Echo("GalleryChkBtn: " + std::to_string(checked));
    }
    void OnLock(ZELCommand*, ZELNotification*, ZELCommandClientData) { Echo("GalleryLock: toggled"); }
    void OnRadio(ZELCommand* sender, ZELNotification*, ZELCommandClientData) {
        // The cast relies on Build connecting nothing but the radio buttons to this callback. The
        // first one gives "FirstRadBtn: checked".
        Echo(std::string(static_cast<ZELDialog*>(sender)->GetName().Str()) + ": checked");
    }
    void OnTyped(ZELCommand* sender, ZELNotification*, ZELCommandClientData) {
        // Holds because Build connects just the two editors here. Typing "ab" into the second
        // gives "NotesEditor: ab".
        auto* editor = static_cast<ZELDlgEditor*>(sender);
        Echo(std::string(editor->GetName().Str()) + ": " + Utf8(editor->GetText()));
    }
    void OnSpun(ZELCommand*, ZELNotification*, ZELCommandClientData) {
        Echo("GallerySpinner: " + std::string(spinner_->GetFormattedValue().Str()));
    }
    void OnComboSelected(ZELCommand*, ZELNotification*, ZELCommandClientData) {
        // The echo has the line's index, not its text: with the second line chosen it reads
        // "GalleryCombo: 1".
        Echo("GalleryCombo: " + Selection(*combo_));
    }
    void OnListSelected(ZELCommand*, ZELNotification*, ZELCommandClientData) {
        Echo("GalleryList: " + Selection(*list_));
    }
    void OnListActivated(ZELCommand*, ZELNotification*, ZELCommandClientData) {
        // The word "activated" sets this echo apart from that of OnListSelected, which lists the
        // same indexes.
        Echo("GalleryList: activated " + Selection(*list_));
    }
    // The label changes only once the person has closed the box: DisplayBlocked waits for it.
    void OnBox(ZELCommand*, ZELNotification*, ZELCommandClientData) {
        // Each press makes a new box.
        auto* box = new ZELDlgNotify(this, "GalleryBox", 0);
        box->DisplayBlocked(ZELUnicodeString("A box that waits for you."), ZELUnicodeString("Gallery box"));
        // The box is handed over for delayed destruction instead of being deleted while this
        // callback is still running.
        box->RequestDelayedDestruction();
        Echo("BoxBtn: after the box");
    }
    void OnOpenDialog(ZELCommand*, ZELNotification*, ZELCommandClientData) {
        // The dialog is made on the first press and reused after that. Its callbacks are thus
        // connected once, and text typed earlier is still in the editor when it opens again.
        if (!dialog_) {
            dialog_ = new ZELDlgDialog(this, "GalleryDialog", 0);
            dialog_->SetTitle(ZELUnicodeString("Gallery dialog"));
            dialogEditor_ = new ZELDlgEditor(dialog_, "DialogEditor", 0);
            dialogEditor_->SetTitle(ZELUnicodeString("Text in the dialog"));
            dialogEditor_->SetGridConstraints(0, 0, 1, 1, kStretch);
            On(dialog_, dialog_->GetDiaOKNotification(), &ZELGalleryPage::OnDialogOK);
            // The dialog has two notifications for closing, and both lead to the same callback, so
            // that either one hides it.
            On(dialog_, dialog_->GetDiaCloseNotification(), &ZELGalleryPage::OnDialogClosed);
            On(dialog_, dialog_->GetWindCloseNotification(), &ZELGalleryPage::OnDialogClosed);
        }
        dialog_->SetVisibility(ZELDlgShow);
        Echo("DialogBtn: opened");
    }
    void OnDialogOK(ZELCommand*, ZELNotification*, ZELCommandClientData) {
        // Hidden, not destroyed: dialog_ must stay valid for the next OnOpenDialog, and the
        // editor's text is read just below.
        dialog_->SetVisibility(ZELDlgHide);
        Echo("GalleryDialog: OK " + Utf8(dialogEditor_->GetText()));
    }
    void OnDialogClosed(ZELCommand*, ZELNotification*, ZELCommandClientData) {
        // Nothing is read from the editor here, so the echo for closing carries no text, unlike
        // the one for OK.
        dialog_->SetVisibility(ZELDlgHide);
        Echo("GalleryDialog: closed");
    }

private:
    using Handler = void (ZELGalleryPage::*)(ZELCommand*, ZELNotification*, ZELCommandClientData);

    // Gives back the widget with its own type, so that one statement can create it, place it and
    // store it. The height is one row throughout. An empty title is not set at all, and title must
    // not be null because its first character is read.
    template <class Widget> Widget* Place(Widget* widget, int row, int column, int width, const char* title) {
        widget->SetGridConstraints(row, column, width, 1, kStretch);
        if (*title) widget->SetTitle(ZELUnicodeString(title));
        return widget;
    }
    // The handler must be a member of this page, because the callback is registered on the page
    // itself. The client data is null, so a callback shared by several widgets can tell them apart
    // only by sender.
    void On(ZELCommand* sender, ZELNotification* notification, Handler handler) {
        AddAnalyseNotificationCB(sender, notification, (ZELCommandMethod)handler, nullptr);
    }
    // Each text replaces the one before, so the label shows just the latest event.
    void Echo(const std::string& text) { echo_->SetTitle(ZELUnicodeString(text)); }

    ZELDlgLabel* echo_ = nullptr;
    ZELDlgCheckButton* check_ = nullptr;
    ZELDlgEditor* editor_ = nullptr;
    ZELDlgEditor* notes_ = nullptr;
    ZELDlgSpinner* spinner_ = nullptr;
    ZELDlgCombo* combo_ = nullptr;
    ZELDlgSelectorList* list_ = nullptr;
    // Null until the first press of the dialog button, which is how OnOpenDialog knows that it
    // must build the dialog.
    ZELDlgDialog* dialog_ = nullptr;
    ZELDlgEditor* dialogEditor_ = nullptr;
};

// The editor of the gallery page: the check button's setting is committed, rolled back or reset.
class ZELGalleryEditor : public ZELEditor {
    ZEL_DECLARE_METAOBJECT()

    void BuildEditor(ZELDialog* parent) override {
        // Without a parent no page is made; page_ stays null and RefreshEditor then does nothing.
        if (!parent) return;
        page_ = new ZELGalleryPage(parent);
        page_->Build();
    }
    // Build does not read the setting, so the check button shows the stored value only after this
    // call.
    void RefreshEditor() override {
        if (page_) page_->Read();
    }
    void CommitEditor() override {
        if (ZELSysSettingRepository* repository = ZELSysSettingRepository::GetRepository(kRepository)) {
            // The order matters: the changes are committed first, so that the save takes them in.
            repository->Commit(0);
            repository->SaveRepository(nullptr);
        }
    }
    // Only the repository goes back to its earlier values; the check button follows at the next
    // RefreshEditor. The same holds for the reset below.
    void CancelEditor() override {
        if (ZELSysSettingRepository* repository = ZELSysSettingRepository::GetRepository(kRepository))
            repository->Rollback();
    }
    void ResetEditorToAdminValues() override {
        if (ZELSysSettingRepository* repository = ZELSysSettingRepository::GetRepository(kRepository))
            repository->ResetToAdminValues(nullptr, 0);
    }
    void CloseWindowFromEditor() override {}

private:
    ZELGalleryPage* page_ = nullptr;
};
// The tie declared and implemented next supplies the creation function that EditorEntry registers
// for this class.
ZEL_IMPLEMENT_COMPONENT(ZELGalleryEditor, ZELEditor, "ZelhostGallery")
ZEL_DECLARE_TIE(ZELIUserSettingsTie, ZELIUserSettings, ZELGalleryEditor)
ZEL_IMPLEMENT_TIE(ZELIUserSettings, ZELGalleryEditor, "ZelhostGallery")

// {6A1E0C52-3B77-4F2A-9C1D-5E8B20F4A913}
inline constexpr ZELIID IID_ZELIGalleryEditorFactory{
    0x6A1E0C52, 0x3B77, 0x4F2A, {0x9C, 0x1D, 0x5E, 0x8B, 0x20, 0xF4, 0xA9, 0x13}};

// Adds no methods to the generic factory interface. It gives the gallery's factory an identifier
// of its own, under which the entries below register it.
class ZELIGalleryEditorFactory : public ZELIGenericFactory {
    ZEL_DECLARE_METAOBJECT()
};
ZEL_IMPLEMENT_INTERFACE(ZELIGalleryEditorFactory, ZELIGenericFactory, "ZelhostGallery",
                        IID_ZELIGalleryEditorFactory)

class ZELGalleryEditorFactory : public ZELEditorFactory {
    ZEL_DECLARE_METAOBJECT()
    static ZELBaseUnknown* CreateItself() { return new ZELGalleryEditorFactory; }

    unsigned char Support(const ZELUnicodeString& editorName) const override {
        // The name is compared with the one in the editor's meta-object, so "ZELGalleryEditor"
        // gives 1 and any other name 0.
        return editorName == ZELUnicodeString(ZELGalleryEditor::ClassName()) ? 1 : 0;
    }
    ZELBaseUnknown* Create(const ZELUnicodeString& interfaceName) const override {
        ZELGalleryEditor* editor = new ZELGalleryEditor;
        ZELBaseUnknown* answer =
            editor->QueryInterface(ZELString::FromUnicode(interfaceName).CastToCharPtr());
        // Drops the reference that came with new. The interface answered above holds its own, so
        // the editor lives on through it; if the interface was not found, the answer is null and
        // this release ends the editor.
        editor->Release();
        return answer;
    }
};
// Declares the factory as an extension of the class ZELUserSettingsManager, whereas the editor
// above is a component.
ZEL_IMPLEMENT_EXTENSION(ZELGalleryEditorFactory, ZELEditorFactory, "ZelhostGallery", "ZELUserSettingsManager")
ZEL_DECLARE_TIE(ZELIGenericFactoryTie, ZELIGalleryEditorFactory, ZELGalleryEditorFactory)
ZEL_IMPLEMENT_TIE(ZELIGalleryEditorFactory, ZELGalleryEditorFactory, "ZelhostGallery")

namespace {

// Declared ahead to break a circle: the entry functions return the module, the table lists the
// functions, and the module object is built from the table.
ZELOMModule* Module();

// Like the two functions after it, this one registers a single item and returns the same module
// object.
ZELOMModule* FactoryInterfaceEntry() {
    ZELFillDictionary::AddInterface(IID_ZELIGalleryEditorFactory, &ZELIGalleryEditorFactory::MetaObject);
    return Module();
}
ZELOMModule* EditorEntry() {
    // The creation function's name is "CreateTIE" followed by the interface and the class, so
    // renaming either of them means changing it here too.
    ZELFillDictionary::AddImplementation(&ZELGalleryEditor::MetaObject, "ZELIUserSettings",
                                         CreateTIEZELIUserSettingsZELGalleryEditor);
    return Module();
}
ZELOMModule* FactoryEntry() {
    ZELFillDictionary::AddImplementation(&ZELGalleryEditorFactory::MetaObject, "ZELIGalleryEditorFactory",
                                         CreateTIEZELIGalleryEditorFactoryZELGalleryEditorFactory);
    return Module();
}

// The leading null lies within the range given to the module below, which thus gets four elements,
// three of them functions. An entry function that is not listed here is not handed to the module.
const ZELOMRegistrationEntry registrationTable[] = {nullptr, FactoryInterfaceEntry, EditorEntry,
                                                    FactoryEntry};
ZELOMModule moduleObject(ZELOMModuleInfo{std::begin(registrationTable), std::end(registrationTable)});

ZELOMModule* Module() {
    return &moduleObject;
}

} // namespace
