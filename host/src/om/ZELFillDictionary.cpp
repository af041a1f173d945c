#include "ZELFillDictionary.h"

#include "Dictionary.h"

using standin::om::Dictionary;
using standin::om::TheDictionary;

void ZELFillDictionary::AddInterface(const ZELIID& iid, MetaObjectFunction metaObject) {
    if (!metaObject) return;
    Dictionary::Entry entry(Dictionary::Kind::Interface);
    entry.iid = iid;
    entry.metaObject = metaObject;
    TheDictionary().Add(std::move(entry));
}

void ZELFillDictionary::AddImplementation(MetaObjectFunction metaObject, const char* interfaceName,
                                          TieCreator creator) {
    if (!metaObject || !interfaceName || !creator) return;
    Dictionary::Entry entry(Dictionary::Kind::Implementation);
    entry.metaObject = metaObject;
    entry.name = interfaceName;
    entry.tieCreator = creator;
    TheDictionary().Add(std::move(entry));
}

void ZELFillDictionary::AddCreationFunction(const char* name, CreationFunction function) {
    if (!name || !function) return;
    Dictionary::Entry entry(Dictionary::Kind::CreationFunction);
    entry.name = name;
    entry.creation = function;
    TheDictionary().Add(std::move(entry));
}
