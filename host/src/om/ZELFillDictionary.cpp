#include "ZELFillDictionary.h"

#include "ZELOMDictionary.h"

void ZELFillDictionary::AddInterface(const ZELIID& iid, MetaObjectFunction metaObject) {
    if (!metaObject) return;
    ZELOMDictionary::Entry entry(ZELOMDictionary::Kind::Interface);
    entry.iid = iid;
    entry.metaObject = metaObject;
    ZELOMDictionary::Get().Add(std::move(entry));
}

void ZELFillDictionary::AddImplementation(MetaObjectFunction metaObject, const char* interfaceName,
                                          TieCreator creator) {
    if (!metaObject || !interfaceName || !creator) return;
    ZELOMDictionary::Entry entry(ZELOMDictionary::Kind::Implementation);
    entry.metaObject = metaObject;
    entry.name = interfaceName;
    entry.tieCreator = creator;
    ZELOMDictionary::Get().Add(std::move(entry));
}

void ZELFillDictionary::AddCreationFunction(const char* name, CreationFunction function) {
    if (!name || !function) return;
    ZELOMDictionary::Entry entry(ZELOMDictionary::Kind::CreationFunction);
    entry.name = name;
    entry.creation = function;
    ZELOMDictionary::Get().Add(std::move(entry));
}
