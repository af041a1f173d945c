#pragma once
// How the settings pages turn their widgets into stored values and back.
#include "ZELDlgToggleButton.h"
#include "ZELSysSettingRepository.h"

#include <cmath>
#include <limits>

inline bool IsChecked(const ZELDlgToggleButton* button) {
    return button && button->GetState() == ZELDlgChecked;
}

inline void SetSensitive(ZELDialog* widget, bool sensitive) {
    if (widget) widget->SetSensitivity(sensitive ? ZELDlgSensitive : ZELDlgInsensitive);
}

// A spinner's value truncated toward zero; a value past the integer range keeps the nearest bound, so that
// a large stored count is written back as it was read instead of wrapping.
inline int SpinnerValueAsInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

inline void WriteInt(ZELSysSettingRepository& repository, const char* key, int value) {
    repository.WriteAttr(key, &value, 1);
}
