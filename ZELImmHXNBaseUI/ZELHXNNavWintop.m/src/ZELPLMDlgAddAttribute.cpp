/*
 * Builds a dialog that offers a type chooser and, below it, a combo of the attributes of the
 * chosen type. Build creates the widgets and connects their notifications, then fills the combo
 * once itself. From then on a change of type refills the combo and takes its selected line again,
 * while a change in the combo only takes the line. The result stays in chosenAttribute, which
 * callers read from the handlers they attach through AttachHandlers.
 */
#include "ZELPLMDlgAddAttribute.h"

#include "ZELDlgCombo.h"
#include "ZELDlgFrame.h"
#include "ZELDlgLabel.h"
#include "ZELHXNPageLayout.h"
#include "ZELHXNWidgetAllocation.h"
#include "ZELImmMetadataEnv.h"
#include "ZELImmTypeChooseFrame.h"
#include "ZELListValZELUnicodeString.h"

namespace {

// A window of its own, centred on the page that opens it, with OK, Apply and Close.
constexpr unsigned long kDialogStyle =
    ZELDlgStyleCentered | ZELDlgStyleGrowWidth | ZELDlgStyleOKButton | ZELDlgStyleFramed;
static_assert(kDialogStyle == 0x8040201);
constexpr unsigned long kTypeChooserStyle = ZELDlgStyleGrowHeight;
static_assert(kTypeChooserStyle == 0x80000);
// The metadata's attributes shown to the user.
constexpr unsigned short kDisplayedAttributes = 8;

// Gives QuickSort its order through SortCompare, whose sign says which of the two names comes
// first.
int ByName(const ZELUnicodeString& a, const ZELUnicodeString& b) {
    return a.SortCompare(b);
}

} // namespace

ZELPLMDlgAddAttribute::ZELPLMDlgAddAttribute(ZELDialog* parent, const ZELString& name)
    : ZELDlgDialog(parent, "AddAttribute", kDialogStyle), name(name) {}

ZELPLMDlgAddAttribute::~ZELPLMDlgAddAttribute() {
    pTypeChooser = nullptr;
    pAttributeCombo = nullptr;
    ReleaseMetadataEnv();
}

// Level 0 or below names this class's own resource; each higher level is passed to the base one
// lower, so level 1 here is the base's level 0.
ZELString ZELPLMDlgAddAttribute::GetResourceFilename(int level) const {
    if (level <= 0) return ZELString("ZELPLMDlgAddAttribute");
    return ZELDlgDialog::GetResourceFilename(level - 1);
}

void ZELPLMDlgAddAttribute::ReleaseMetadataEnv() {
    if (pMetadataEnv) pMetadataEnv->Release();
    pMetadataEnv = nullptr;
}

// What cannot be made is left out; without its frame or its type chooser the dialog stays empty.
void ZELPLMDlgAddAttribute::Build() {
    ZELDlgFrame* selFrame = nullptr;
    if (!Made(selFrame, this, "SelFrame", kFrameStyle)) return;
    selFrame->SetGridConstraints(0, 0, 1, 1, kJustify);

    // Drops the reference of an earlier Build before the pointer is overwritten, which would
    // otherwise lose it.
    ReleaseMetadataEnv();
    pMetadataEnv = new ZELImmMetadataEnv("PLMDisplay");
    if (!Made(pTypeChooser, selFrame, name, kTypeChooserStyle, pMetadataEnv, 0x2002, 1)) return;
    pTypeChooser->SetGridConstraints(0, 0, 1, 1, kJustify);
    AddAnalyseNotificationCB(pTypeChooser, pTypeChooser->GetModifiedTypeNotification(),
                             (ZELCommandMethod)&ZELPLMDlgAddAttribute::OnTypeModified, nullptr);

    ZELDlgFrame* attFrame = nullptr;
    if (Made(attFrame, selFrame, "AttFrame", kFrameStyle)) {
        attFrame->SetGridConstraints(1, 0, 1, 1, kJustify);
        ZELDlgLabel* label = nullptr;
        if (Made(label, attFrame, "lblAtt", 0)) label->SetGridConstraints(1, 0, 1, 1, kLabelJustify);
        // An existing combo is kept, so its selection handler is not attached a second time.
        if (!pAttributeCombo && Made(pAttributeCombo, attFrame, "cmbAtt", kFieldStyle)) {
            pAttributeCombo->SetGridConstraints(1, 1, 1, 1, kLabelJustify);
            pAttributeCombo->SetVisibleTextWidth(25);
            AddAnalyseNotificationCB(pAttributeCombo, pAttributeCombo->GetComboSelectNotification(),
                                     (ZELCommandMethod)&ZELPLMDlgAddAttribute::OnAttributeSelected, nullptr);
        }
    }

    // The combo must be filled before its selection is taken, here as in OnTypeModified.
    FillAttributes();
    TakeSelectedAttribute();
}

// The callbacks are registered on receiver, so the three methods must belong to its class. Both
// ways of closing the window lead to hide.
void ZELPLMDlgAddAttribute::AttachHandlers(ZELCommand* receiver, ZELCommandMethod ok, ZELCommandMethod apply,
                                           ZELCommandMethod hide) {
    receiver->AddAnalyseNotificationCB(this, GetDiaOKNotification(), ok, nullptr);
    receiver->AddAnalyseNotificationCB(this, GetDiaApplyNotification(), apply, nullptr);
    receiver->AddAnalyseNotificationCB(this, GetDiaCloseNotification(), hide, nullptr);
    receiver->AddAnalyseNotificationCB(this, GetWindCloseNotification(), hide, nullptr);
}

void ZELPLMDlgAddAttribute::FillAttributes() {
    if (!pAttributeCombo) return;
    // Clearing comes before every check that can return early, so a failure leaves the combo empty
    // instead of showing the previous type's attributes.
    pAttributeCombo->ClearLine();

    ZELImmMetadataEnv* metadata = nullptr;
    if (!pTypeChooser || ZEL_FAILED(pTypeChooser->GetMetadata(metadata)) || !metadata) return;
    // The mask must be set before GetAttributes, since it selects which attributes are listed.
    if (ZEL_FAILED(metadata->SetTypeMask(kDisplayedAttributes))) return;
    ZELListValZELUnicodeString* attributes = nullptr;
    // A count of zero or below, or a null list, ends the refill with the combo empty.
    if (metadata->GetAttributes(attributes) < 1 || !attributes) return;

    // The list stays the environment's: sort a copy.
    ZELListValZELUnicodeString sorted(*attributes);
    sorted.QuickSort(ByName);
    for (const ZELUnicodeString& attribute : sorted)
        pAttributeCombo->SetLine(attribute, -1, ZELDlgDataAdd);
}

void ZELPLMDlgAddAttribute::TakeSelectedAttribute() {
    if (pAttributeCombo) pAttributeCombo->GetLine(chosenAttribute, pAttributeCombo->GetSelect());
}

void ZELPLMDlgAddAttribute::OnTypeModified(ZELCommand* sender, ZELNotification*, ZELCommandClientData) {
    // Ignores a null sender and any sender other than the type chooser.
    if (!sender || sender != pTypeChooser) return;
    FillAttributes();
    TakeSelectedAttribute();
}

void ZELPLMDlgAddAttribute::OnAttributeSelected(ZELCommand*, ZELNotification*, ZELCommandClientData) {
    TakeSelectedAttribute();
}
