/*
 * Creates extension objects on demand, caches one per extension class in creation order, and
 * releases them newest first.
 */
#include "Extensions.h"

#include "ZELMetaClass.h"

ZELBaseUnknown::Extensions::~Extensions() {
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
        it->second->Release();
}

ZELBaseUnknown* ZELBaseUnknown::Extensions::Get(const ZELMetaClass* extension) {
    for (const auto& [meta, object] : objects_)
        if (meta == extension) return object;
    ZELBaseUnknown* object = extension->CreateInstance();
    // A failed creation is not stored, so the next request for that class tries again.
    if (object) objects_.emplace_back(extension, object);
    return object;
}
