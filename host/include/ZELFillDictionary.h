#pragma once
// What a registration entry records in the object modeler's dictionary. Each call belongs to the module
// whose entries are being run; metaclasses are passed as their MetaObject functions and created only when
// the dictionary first needs them.
#include "ZELIID.h"

class ZELBaseUnknown;
class ZELMetaClass;

class ZEL_EXPORT ZELFillDictionary {
public:
    using MetaObjectFunction = ZELMetaClass* (*)();
    // Makes the tied object that implements an interface for the implementation object given.
    using TieCreator = ZELBaseUnknown* (*)(ZELBaseUnknown* implementation);
    // A function the host calls by its registered name.
    using CreationFunction = ZELBaseUnknown* (*)();

    // The interface identifier iid names the interface whose metaclass metaObject answers.
    static void AddInterface(const ZELIID& iid, MetaObjectFunction metaObject);
    // The class of metaObject implements the interface interfaceName through tied objects of creator.
    static void AddImplementation(MetaObjectFunction metaObject, const char* interfaceName,
                                  TieCreator creator);
    // The host finds function under name.
    static void AddCreationFunction(const char* name, CreationFunction function);
};
