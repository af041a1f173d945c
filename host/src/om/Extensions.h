#pragma once
// The extension objects of one component instance: made through the extension class's creator on first
// use, kept for the life of the component, released with it.
#include "ZELBaseUnknown.h"

#include <utility>
#include <vector>

class ZELMetaClass;

class ZELBaseUnknown::Extensions {
public:
    Extensions() = default;
    ~Extensions();
    Extensions(const Extensions&) = delete;
    Extensions& operator=(const Extensions&) = delete;

    // The component's object of that extension class (the component keeps the reference), or null when
    // the class cannot create one.
    ZELBaseUnknown* Get(const ZELMetaClass* extension);

private:
    std::vector<std::pair<const ZELMetaClass*, ZELBaseUnknown*>> objects_;
};
