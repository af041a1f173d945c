#include "Dictionary.h"

#include "ZELMetaClass.h"

#include <algorithm>

namespace standin::om {

ZELMetaClass* Dictionary::Entry::Meta() const {
    // Only a metaclass that was found is kept; after a null answer the function is asked again
    // next time.
    if (!meta_ && metaObject) meta_ = metaObject();
    return meta_;
}

Dictionary& TheDictionary() {
    static Dictionary dictionary;
    return dictionary;
}

void Dictionary::Add(Entry entry) {
    // Overwrites whatever plugin the caller put into the entry.
    entry.plugin = origin_;
    entries_.push_back(std::move(entry));
}

ZELMetaClass* Dictionary::FindInterface(std::string_view name) const {
    for (const Entry& entry : entries_)
        if (entry.kind == Kind::Interface && entry.Meta() && name == entry.Meta()->GetName())
            return entry.Meta();
    return nullptr;
}

ZELMetaClass* Dictionary::FindInterface(const ZELIID& iid) const {
    // The first entry with this IID decides, even if its metaclass resolves to null.
    for (const Entry& entry : entries_)
        if (entry.kind == Kind::Interface && entry.iid == iid) return entry.Meta();
    return nullptr;
}

ZELMetaClass* Dictionary::FindClass(std::string_view name) const {
    // A class has one entry for each interface registered for it; any of them leads to its
    // metaclass, so the first is enough.
    for (const Entry& entry : entries_)
        if (entry.kind == Kind::Implementation && entry.Meta() && name == entry.Meta()->GetName())
            return entry.Meta();
    return nullptr;
}

ZELFillDictionary::TieCreator Dictionary::FindTieCreator(std::string_view className,
                                                         std::string_view interfaceName) const {
    for (const Entry& entry : entries_)
        if (entry.kind == Kind::Implementation && entry.name == interfaceName && entry.Meta() &&
            className == entry.Meta()->GetName())
            return entry.tieCreator;
    return nullptr;
}

bool Dictionary::Implements(const ZELMetaClass* meta, std::string_view interfaceName) const {
    // If B derives from A and only A has an entry for the interface, the first pass fails for B
    // and the second succeeds for A. An entry with a null creator does not count.
    for (; meta; meta = meta->GetBase())
        if (FindTieCreator(meta->GetName(), interfaceName)) return true;
    return false;
}

ZELFillDictionary::CreationFunction Dictionary::FindCreationFunction(std::string_view name) const {
    for (const Entry& entry : entries_)
        if (entry.kind == Kind::CreationFunction && entry.name == name) return entry.creation;
    return nullptr;
}

std::vector<ZELMetaClass*> Dictionary::ExtensionsOf(std::string_view component) const {
    std::vector<ZELMetaClass*> extensions;
    for (const Entry& entry : entries_) {
        ZELMetaClass* meta = entry.kind == Kind::Implementation ? entry.Meta() : nullptr;
        if (!meta || meta->GetKind() != ZELMetaClass::Kind::Extension) continue;
        const auto& extended = meta->GetExtendedComponents();
        if (std::find(extended.begin(), extended.end(), component) == extended.end()) continue;
        // An extension that implements two interfaces has two entries, but must be listed once.
        if (std::find(extensions.begin(), extensions.end(), meta) == extensions.end())
            extensions.push_back(meta);
    }
    return extensions;
}

} // namespace standin::om
