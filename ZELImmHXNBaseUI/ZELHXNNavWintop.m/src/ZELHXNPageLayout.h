#pragma once
// The styles and justifications that the pages and their dialogs give their widgets again and again, made
// of the toolkit's bits; each is checked against the number that the pages have always passed, which the
// host's resource and style files rely on as well.
#include "ZELDialog.h"

// The pages themselves and their plain sub-frames.
constexpr unsigned long kFrameStyle = ZELDlgStyleGrowWidth | ZELDlgStyleGrowHeight | ZELDlgStyleFramed;
static_assert(kFrameStyle == 0xc0001);

// Sections that follow another, framed apart from it.
constexpr unsigned long kFramedSectionStyle = ZELDlgStyleFramed;
static_assert(kFramedSectionStyle == 1);

// Fields, lists, sections and frames fill their cells.
constexpr unsigned long kJustify = ZELDlgAttachAll;
static_assert(kJustify == 30);

// Buttons between two lists and the radio buttons of a table: their own size, centred in their cells.
constexpr unsigned long kCentredJustify = ZELDlgAttachAll | ZELDlgKeepWidth | ZELDlgKeepHeight;
static_assert(kCentredJustify == 126);

// A label and the field it names on one row: their own size, at the left of their cells, centred in height.
constexpr unsigned long kLabelJustify =
    ZELDlgAttachLeft | ZELDlgAttachTop | ZELDlgAttachBottom | ZELDlgKeepWidth | ZELDlgKeepHeight;
static_assert(kLabelJustify == 122);

// Combos, spinners and lists: as wide as their cells let them.
constexpr unsigned long kFieldStyle = ZELDlgStyleGrowWidth;
static_assert(kFieldStyle == 0x40000);
