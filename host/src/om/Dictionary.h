#pragma once
// The object modeler's dictionary: what the modules registered, in order, and the look-ups that the
// queries for interfaces and the bench make. Metaclasses are resolved from their MetaObject functions on
// first need and kept.
#include "ZELFillDictionary.h"
#include "ZELIID.h"

#include <string>
#include <string_view>
#include <vector>

class ZELMetaClass;

namespace standin::om {

class Dictionary {
public:
    enum class Kind { Interface, Implementation, CreationFunction };

    struct Entry {
        explicit Entry(Kind entryKind) : kind(entryKind) {}

        Kind kind;
        ZELIID iid;                                                 // Interface
        ZELFillDictionary::MetaObjectFunction metaObject = nullptr; // Interface, Implementation
        std::string name;                                       // Implementation: interface; else the name
        ZELFillDictionary::TieCreator tieCreator = nullptr;     // Implementation
        ZELFillDictionary::CreationFunction creation = nullptr; // CreationFunction
        std::string plugin;                                     // the library that registered it

        // The interface's or the class's metaclass; null for a creation function.
        ZELMetaClass* Meta() const;

    private:
        mutable ZELMetaClass* meta_ = nullptr;
    };

    // The library whose entries are being run; every entry added meanwhile belongs to it.
    void SetOrigin(std::string plugin) { origin_ = std::move(plugin); }
    void Add(Entry entry);
    const std::vector<Entry>& Entries() const { return entries_; }

    ZELMetaClass* FindInterface(std::string_view name) const;
    ZELMetaClass* FindInterface(const ZELIID& iid) const;
    ZELMetaClass* FindClass(std::string_view name) const;
    // The creator of the tied objects through which the class named implements the interface, or null.
    ZELFillDictionary::TieCreator FindTieCreator(std::string_view className,
                                                 std::string_view interfaceName) const;
    // Whether the class of meta or one of its bases implements the interface through a tied object.
    bool Implements(const ZELMetaClass* meta, std::string_view interfaceName) const;
    // The function registered under that name, the first one when several are; null when none is.
    ZELFillDictionary::CreationFunction FindCreationFunction(std::string_view name) const;
    // The registered extension classes of the component named, in registration order, each once.
    std::vector<ZELMetaClass*> ExtensionsOf(std::string_view component) const;

private:
    std::vector<Entry> entries_;
    std::string origin_;
};

// The process's one dictionary.
Dictionary& TheDictionary();

} // namespace standin::om
