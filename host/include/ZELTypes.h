#pragma once
// Basic result and identifier types shared by every host interface.
#include <cstdint>

using HRESULT = long;
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_FAIL = -1;
constexpr HRESULT E_NOINTERFACE = -2;
constexpr HRESULT E_INVALIDARG = -3;

#define ZEL_SUCCEEDED(hr) ((hr) >= 0)
#define ZEL_FAILED(hr) ((hr) < 0)

// Symbols the host and its plug-ins publish across the shared-library boundary.
#define ZEL_EXPORT __attribute__((visibility("default")))
