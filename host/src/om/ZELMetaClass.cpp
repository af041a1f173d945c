/*
 * Describes classes at run time: a name, a kind, a link to the base description and, for classes
 * that can be made, a creator. The static New functions allocate one description for each call,
 * and the base links form the chain that IsAKindOf walks. NewExtension builds on NewClass, and
 * both leave it to AddExtendedComponent to decide whether the result is a component or an
 * extension.
 */
#include "ZELMetaClass.h"

#include <algorithm>
#include <cstring>

ZELMetaClass::ZELMetaClass(const char* name, Kind kind, ZELMetaClass* base, const char* framework)
    : name_(name), kind_(kind), base_(base), framework_(framework ? framework : "") {}

ZELMetaClass* ZELMetaClass::NewInterface(const char* name, ZELMetaClass* base, const char* framework,
                                         const ZELIID& iid) {
    auto* meta = new ZELMetaClass(name, Kind::Interface, base, framework);
    meta->iid_ = iid;
    return meta;
}

ZELMetaClass* ZELMetaClass::NewClass(const char* name, ZELMetaClass* base, const char* framework,
                                     const char* extends, Creator create) {
    auto* meta = new ZELMetaClass(name, Kind::Component, base, framework);
    meta->create_ = create;
    meta->AddExtendedComponent(extends);
    return meta;
}

// The first component goes through NewClass and the others are appended in order. An empty list
// passes NullExtension, which leaves the kind at Component.
ZELMetaClass* ZELMetaClass::NewExtension(const char* name, ZELMetaClass* base, const char* framework,
                                         Creator create, std::initializer_list<const char*> components) {
    auto first = components.begin();
    ZELMetaClass* meta =
        NewClass(name, base, framework, first != components.end() ? *first : NullExtension, create);
    if (first != components.end())
        for (auto further = std::next(first); further != components.end(); ++further)
            meta->AddExtendedComponent(*further);
    return meta;
}

ZELMetaClass* ZELMetaClass::NewTie(const char* name, ZELMetaClass* anInterface, const char* framework,
                                   const char* implementation) {
    auto* meta = new ZELMetaClass(name, Kind::Tie, anInterface, framework);
    meta->implementation_ = implementation ? implementation : "";
    return meta;
}

void ZELMetaClass::AddExtendedComponent(const char* component) {
    // Null and NullExtension both mean that nothing is extended, so plain classes can pass through
    // here unchanged.
    if (!component || std::strcmp(component, NullExtension) == 0) return;
    if (std::find(extends_.begin(), extends_.end(), component) != extends_.end()) return;
    extends_.emplace_back(component);
    // The first real component name turns a component into an extension; descriptions of other
    // kinds keep theirs.
    if (kind_ == Kind::Component) kind_ = Kind::Extension;
}

// Compares names, starting with the class itself, so a class is a kind of itself. A null name
// matches nothing.
int ZELMetaClass::IsAKindOf(const char* name) const {
    if (!name) return 0;
    for (const ZELMetaClass* meta = this; meta; meta = meta->base_)
        if (meta->name_ == name) return 1;
    return 0;
}

// Without a creator the result is null, which Extensions::Get hands on to its caller.
ZELBaseUnknown* ZELMetaClass::CreateInstance() const {
    return create_ ? create_() : nullptr;
}
