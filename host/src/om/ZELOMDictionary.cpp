/*
 * Keeps the registrations of all plugins in one list and answers lookups by scanning it in
 * registration order, so the first match wins. Add stamps each entry with the current origin,
 * which ReadConstructedModules sets before it runs a plugin's entries. Class names are not stored
 * in the entries: lookups by name obtain them from the class description, fetched through
 * Entry::Meta on first need.
 */
#include "ZELOMDictionary.h"

#include "ZELMetaClass.h"

#include <algorithm>

// Fetched late and then cached. A null result is not remembered, so the next call asks again.
ZELMetaClass* ZELOMDictionary::Entry::Meta() const {
    if (!meta_ && metaObject) meta_ = metaObject();
    return meta_;
}

ZELOMDictionary& ZELOMDictionary::Get() {
    static ZELOMDictionary dictionary;
    return dictionary;
}

void ZELOMDictionary::Add(Entry entry) {
    entry.plugin = origin_;
    entries_.push_back(std::move(entry));
}

ZELMetaClass* ZELOMDictionary::FindInterface(std::string_view name) const {
    for (const Entry& entry : entries_)
        if (entry.kind == Kind::Interface && entry.Meta() && name == entry.Meta()->GetName())
            return entry.Meta();
    return nullptr;
}

// Compares the stored identifier, so only the matching entry has its description fetched.
ZELMetaClass* ZELOMDictionary::FindInterface(const ZELIID& iid) const {
    for (const Entry& entry : entries_)
        if (entry.kind == Kind::Interface && entry.iid == iid) return entry.Meta();
    return nullptr;
}

// A class is known here only through the interfaces it implements; one without such an entry is
// not found.
ZELMetaClass* ZELOMDictionary::FindClass(std::string_view name) const {
    for (const Entry& entry : entries_)
        if (entry.kind == Kind::Implementation && entry.Meta() && name == entry.Meta()->GetName())
            return entry.Meta();
    return nullptr;
}

ZELFillDictionary::TieCreator ZELOMDictionary::FindTieCreator(std::string_view className,
                                                              std::string_view interfaceName) const {
    // The stored interface name is compared first, which avoids fetching descriptions for entries
    // that cannot match.
    for (const Entry& entry : entries_)
        if (entry.kind == Kind::Implementation && entry.name == interfaceName && entry.Meta() &&
            className == entry.Meta()->GetName())
            return entry.tieCreator;
    return nullptr;
}

// An interface counts as implemented when the class or any of its bases has a tie creator for it.
bool ZELOMDictionary::Implements(const ZELMetaClass* meta, std::string_view interfaceName) const {
    for (; meta; meta = meta->GetBase())
        if (FindTieCreator(meta->GetName(), interfaceName)) return true;
    return false;
}

ZELFillDictionary::CreationFunction ZELOMDictionary::FindCreationFunction(std::string_view name) const {
    for (const Entry& entry : entries_)
        if (entry.kind == Kind::CreationFunction && entry.name == name) return entry.creation;
    return nullptr;
}

std::vector<ZELMetaClass*> ZELOMDictionary::ExtensionsOf(std::string_view component) const {
    std::vector<ZELMetaClass*> extensions;
    for (const Entry& entry : entries_) {
        ZELMetaClass* meta = entry.kind == Kind::Implementation ? entry.Meta() : nullptr;
        if (!meta || meta->GetKind() != ZELMetaClass::Kind::Extension) continue;
        const auto& extended = meta->GetExtendedComponents();
        if (std::find(extended.begin(), extended.end(), component) == extended.end()) continue;
        // A class has one entry for each interface it implements, so an extension with three
        // interfaces would otherwise be listed three times.
        if (std::find(extensions.begin(), extensions.end(), meta) == extensions.end())
            extensions.push_back(meta);
    }
    return extensions;
}
