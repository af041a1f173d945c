#pragma once
// A titled section of an options page; its widgets go into the inner frame that GetOptionsFrame yields.
#include "ZELDlgFrame.h"

class ZEL_EXPORT ZELDlgToolsOptionsFrame : public ZELDlgFrame {
public:
    ZELDlgToolsOptionsFrame(ZELDialog* parent, const ZELString& name, const ZELString& iconName,
                            unsigned long style);
    ~ZELDlgToolsOptionsFrame() override;

    // The inner frame, named "OptionsFrame", created with the section and destroyed with it; null when its
    // allocation failed.
    ZELDlgFrame* GetOptionsFrame() const { return optionsFrame_; }
    const ZELString& GetIconName() const { return iconName_; }

private:
    ZELString iconName_;
    ZELDlgFrame* optionsFrame_;
};
