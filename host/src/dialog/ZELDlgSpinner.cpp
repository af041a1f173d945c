/*
 * Holds a float value with its range and turns it into text with a printf format. The format is
 * checked before each use and replaced by "%g" when it does not take exactly one double.
 */
#include "ZELDlgSpinner.h"

#include <cstdio>

namespace {

// Whether format is text with exactly one conversion of a double (flags, width, precision, then f, e or
// g), "%%" aside: anything else would read arguments that are not there.
bool IsFloatFormat(const std::string& format) {
    int conversions = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        // The increment consumes the second percent sign, so "100%%" holds no conversion and is
        // refused by the final count.
        if (++i < format.size() && format[i] == '%') continue;
        while (i < format.size() && std::string_view("-+ #0").find(format[i]) != std::string_view::npos)
            ++i;
        int digits = 0;
        // At most three digits are consumed; in "%1234f" the 4 then stands where the letter is
        // expected and the format is refused.
        while (i < format.size() && format[i] >= '0' && format[i] <= '9' && digits < 3)
            ++i, ++digits;
        if (i < format.size() && format[i] == '.') {
            ++i;
            digits = 0;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9' && digits < 3)
                ++i, ++digits;
        }
        // Also refuses a lone "%" at the end, and "*" or a length modifier such as the L of "%Lf",
        // which would make printf read other arguments than the one double.
        if (i >= format.size() || std::string_view("fFeEgG").find(format[i]) == std::string_view::npos)
            return false;
        ++conversions;
    }
    // "%.2f mm" has one conversion and passes; "%f %f" has two and fails.
    return conversions == 1;
}

} // namespace

ZELDlgSpinner::ZELDlgSpinner(ZELDialog* parent, const ZELString& name, unsigned long style)
    : ZELDialog(parent, name, style) {}

ZELDlgSpinner::~ZELDlgSpinner() = default;

void ZELDlgSpinner::SetRange(float minimum, float maximum, int steps, int) {
    hasRange_ = true;
    minimum_ = minimum;
    maximum_ = maximum;
    steps_ = steps;
}

ZELString ZELDlgSpinner::GetFormattedValue() const {
    const std::string& format = format_.Str();
    char text[128];
    // With "%.2f mm" the value 2.5 gives "2.50 mm". A large width can exceed the buffer; snprintf
    // then cuts the text at 127 characters.
    std::snprintf(text, sizeof text, IsFloatFormat(format) ? format.c_str() : "%g",
                  static_cast<double>(value_));
    return ZELString(text);
}

void ZELDlgSpinner::SetCurrentValue(float value, int notify) {
    value_ = value;
    if (notify) SendNotification(&modify_);
}
