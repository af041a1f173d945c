/*
 * Declares six operations on a settings editor and a tie template that implements them by calling
 * the object behind Implementation(). The editor class need not derive from the interface; it only
 * needs callable members with these names.
 */
#pragma once
// The interface through which the options dialog drives a settings editor.
#include "ZELTie.h"

class ZELDialog;

inline constexpr ZELIID IID_ZELIUserSettings{
    0x590EFA87, 0x94A4, 0x4FE1, {0xA8, 0x76, 0x79, 0x06, 0xDC, 0x04, 0xFC, 0x9E}};

class ZEL_EXPORT ZELIUserSettings : public ZELBaseUnknown {
    ZEL_DECLARE_METAOBJECT()
    ~ZELIUserSettings() override;

    // None of the six operations returns a status, so a caller cannot learn from the call itself
    // that one failed.
    virtual void BuildEditor(ZELDialog* parent) = 0;
    virtual void RefreshEditor() = 0;
    virtual void CommitEditor() = 0;
    virtual void CancelEditor() = 0;
    virtual void CloseWindowFromEditor() = 0;
    virtual void ResetEditorToAdminValues() = 0;
};

// Forwards each operation to the editor operation of the same name.
template <class Interface, class Impl> class ZELIUserSettingsTie : public ZELTie<Interface, Impl> {
public:
    using ZELTie<Interface, Impl>::ZELTie;
    // The base class depends on the template parameters, so without this-> the compiler would not
    // look for Implementation() there.
    void BuildEditor(ZELDialog* parent) override { this->Implementation()->BuildEditor(parent); }
    void RefreshEditor() override { this->Implementation()->RefreshEditor(); }
    void CommitEditor() override { this->Implementation()->CommitEditor(); }
    void CancelEditor() override { this->Implementation()->CancelEditor(); }
    void CloseWindowFromEditor() override { this->Implementation()->CloseWindowFromEditor(); }
    void ResetEditorToAdminValues() override { this->Implementation()->ResetEditorToAdminValues(); }
};
