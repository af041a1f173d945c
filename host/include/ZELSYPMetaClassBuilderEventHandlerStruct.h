#pragma once
// One event handler of a styled control class, as its library publishes it to the meta-class builder: the
// name by which a style binds an event to it, the class of arguments it accepts, and how to make it.
class ZELBaseUnknown;
class ZELMetaClass;
class ZELSYPEventHandler;

struct ZELSYPMetaClassBuilderEventHandlerStruct {
    // A new handler (the caller's reference) that carries events to object, or null when object is not an
    // instance of the class.
    using Creator = ZELSYPEventHandler* (*)(ZELBaseUnknown* object);

    const char* name;
    ZELMetaClass* argumentsClass; // the toolkit makes fresh arguments of this class for each dispatch
    Creator create;
};
