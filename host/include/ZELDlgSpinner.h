#pragma once
// A spinner of float values between a minimum and a maximum, moving by (max - min) / steps.
#include "ZELDialog.h"

class ZEL_EXPORT ZELDlgSpinner : public ZELDialog {
public:
    ZELDlgSpinner(ZELDialog* parent, const ZELString& name, unsigned long style);
    ~ZELDlgSpinner() override;

    // Until SetRange the person may choose any value. The code may set values outside the range. The flag
    // asks for the toolkit's own number display, which this toolkit does not distinguish.
    void SetRange(float minimum, float maximum, int steps, int flag);
    float GetMinimum() const { return minimum_; }
    float GetMaximum() const { return maximum_; }
    int GetSteps() const { return steps_; }
    bool HasRange() const { return hasRange_; }

    // A printf conversion of one float ("%4.0f") for the shown value; another format shows "%g".
    void SetFormat(const ZELString& format) { format_ = format; }
    const ZELString& GetFormat() const { return format_; }
    // The value as the spinner shows it, through its format.
    ZELString GetFormattedValue() const;

    // With notify non-zero the modify notification is sent; with 0 nothing is sent.
    void SetCurrentValue(float value, int notify);
    float GetCurrentValue() const { return value_; }

    ZELNotification* GetSpinnerModifyNotification() { return &modify_; }

private:
    bool hasRange_ = false;
    float minimum_ = 0;
    float maximum_ = 0;
    int steps_ = 0;
    ZELString format_;
    float value_ = 0;
    ZELNotification modify_{"SpinnerModify"};
};
