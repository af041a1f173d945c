/*
 * Holds what a library tells about one of its control classes: the properties, the event handlers,
 * and the creator with the base class. The setters check the records and store the usable ones,
 * the Find methods search these by name, and CreateInstance runs the creator and checks what it
 * made. Until CreateMetaClass has succeeded, CreateInstance yields null.
 */
#include "ZELSYPMetaClassBuilder.h"

#include <cstring>

namespace {

constexpr const char* kStringType = "ZELUnicodeString";
// The toolkit's control classes that a described class may derive from.
constexpr const char* kControlClasses[] = {"ZELVidCtl", "ZELVidCtlTweakerint"};

// Turns null into an empty string, because a std::string must not be built from a null pointer.
std::string Text(const char* text) {
    return text ? text : "";
}

} // namespace

ZEL_IMPLEMENT_COMPONENT(ZELSYPMetaClassBuilder, ZELBaseUnknown, "ZELHost")

ZELSYPMetaClassBuilder::ZELSYPMetaClassBuilder(const ZELString& className, const ZELUnicodeString& category,
                                               const ZELUnicodeString& description)
    : className_(className), category_(category), description_(description) {}

ZELSYPMetaClassBuilder::~ZELSYPMetaClassBuilder() = default;

HRESULT ZELSYPMetaClassBuilder::SetProperties_ZELUnicodeString(
    int count, const ZELSYPMetaClassBuilderPropertyStruct_ZELUnicodeString* records) {
    // Each call replaces the earlier set, and a null table just empties it.
    properties_.clear();
    HRESULT result = S_OK;
    for (int i = 0; records && i < count; ++i) {
        const ZELSYPMetaClassBuilderPropertyStruct_ZELUnicodeString& r = records[i];
        // A name, a getter and the string type are required, but a setter is not. A bad record is
        // skipped and the rest are kept, so E_INVALIDARG does not mean that nothing was stored.
        if (!r.name || !*r.name || !r.get || Text(r.typeName) != kStringType) {
            result = E_INVALIDARG;
            continue;
        }
        properties_.push_back({r.name, Text(r.category), r.typeName, r.bindable, Text(r.defaultValue),
                               r.published, r.get, r.set, r.deprecated});
    }
    return result;
}

HRESULT ZELSYPMetaClassBuilder::SetEventHandlers(int count,
                                                 const ZELSYPMetaClassBuilderEventHandlerStruct* records) {
    handlers_.clear();
    HRESULT result = S_OK;
    for (int i = 0; records && i < count; ++i) {
        const ZELSYPMetaClassBuilderEventHandlerStruct& r = records[i];
        if (!r.name || !*r.name || !r.argumentsClass || !r.create) {
            result = E_INVALIDARG;
            continue;
        }
        handlers_.push_back({r.name, r.argumentsClass, r.create});
    }
    return result;
}

HRESULT ZELSYPMetaClassBuilder::CreateMetaClass(Creator creator, const char* baseClassName) {
    bool known = false;
    for (const char* control : kControlClasses)
        known = known || (baseClassName && std::strcmp(baseClassName, control) == 0);
    // A refused call leaves an earlier creator and base class as they were.
    if (!creator || !known) return E_INVALIDARG;
    creator_ = creator;
    baseClassName_ = baseClassName;
    return S_OK;
}

const ZELSYPMetaClassBuilder::Property*
ZELSYPMetaClassBuilder::FindPublishedProperty(std::string_view name) const {
    // An unpublished property counts as absent; of two published ones with the same name, the
    // first is found.
    for (const Property& property : properties_)
        if (property.published && property.name == name) return &property;
    return nullptr;
}

const ZELSYPMetaClassBuilder::EventHandler*
ZELSYPMetaClassBuilder::FindEventHandler(std::string_view name) const {
    for (const EventHandler& handler : handlers_)
        if (handler.name == name) return &handler;
    return nullptr;
}

ZELBaseUnknown* ZELSYPMetaClassBuilder::CreateInstance() const {
    ZELBaseUnknown* object = creator_ ? creator_() : nullptr;
    // An object that is not of the declared base class is released here, since the caller sees
    // only null.
    if (object && !object->IsAKindOf(baseClassName_.c_str())) {
        object->Release();
        return nullptr;
    }
    return object;
}
