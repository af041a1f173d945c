#pragma once
// The description of one class of the object modeler: its name, kind, base, framework, interface
// identifier, the components an extension extends, and the function that creates an instance.
//
// Metaclasses are created on first use by the class's MetaObject() under ZELOMGuard and live as long as
// the process; the ZEL_IMPLEMENT_* macros below write those functions.
#include "ZELBaseUnknown.h"
#include "ZELIID.h"
#include "ZELOMGuard.h"

#include <initializer_list>
#include <string>
#include <vector>

class ZEL_EXPORT ZELMetaClass {
public:
    enum class Kind { Interface, Component, Extension, Tie };
    using Creator = ZELBaseUnknown* (*)();

    // The extension name of a class that extends nothing.
    static constexpr const char* NullExtension = "ZELNull";

    static ZELMetaClass* NewInterface(const char* name, ZELMetaClass* base, const char* framework,
                                      const ZELIID& iid);
    // A component when extends is NullExtension, else an extension of the component extends.
    static ZELMetaClass* NewClass(const char* name, ZELMetaClass* base, const char* framework,
                                  const char* extends, Creator create);
    // An extension created with the first component and then marked as an extension of each further one.
    static ZELMetaClass* NewExtension(const char* name, ZELMetaClass* base, const char* framework,
                                      Creator create, std::initializer_list<const char*> components);
    // The class of the tied objects that implement anInterface for objects of the class implementation.
    static ZELMetaClass* NewTie(const char* name, ZELMetaClass* anInterface, const char* framework,
                                const char* implementation);

    // Makes an extension of one more component; a component becomes an extension.
    void AddExtendedComponent(const char* component);

    const char* GetName() const { return name_.c_str(); }
    Kind GetKind() const { return kind_; }
    ZELMetaClass* GetBase() const { return base_; }
    const char* GetFramework() const { return framework_.c_str(); }
    // The identifier of an interface; null for other kinds.
    const ZELIID& GetIID() const { return iid_; }
    // Classes are identified by their name.
    const char* GetClassId() const { return name_.c_str(); }
    const std::vector<std::string>& GetExtendedComponents() const { return extends_; }
    // Of a tied class: the implementation class it forwards to; empty for other kinds.
    const char* GetImplementation() const { return implementation_.c_str(); }
    Creator GetCreator() const { return create_; }

    // 1 when this class is name or one of its bases is, else 0.
    int IsAKindOf(const char* name) const;
    // A new instance (one reference, the caller's), or null when the class has no creator.
    ZELBaseUnknown* CreateInstance() const;

    ZELMetaClass(const ZELMetaClass&) = delete;
    ZELMetaClass& operator=(const ZELMetaClass&) = delete;

private:
    ZELMetaClass(const char* name, Kind kind, ZELMetaClass* base, const char* framework);

    std::string name_;
    Kind kind_;
    ZELMetaClass* base_;
    std::string framework_;
    ZELIID iid_;
    std::vector<std::string> extends_;
    std::string implementation_;
    Creator create_ = nullptr;
};

// The members of ZEL_DECLARE_METAOBJECT() for Class, whose metaclass is the expression make, evaluated
// once under the guard with base (the metaclass of Base, taken before the guard) in scope.
#define ZEL_IMPLEMENT_METAOBJECT(Class, Base, make)                                                          \
    ZELMetaClass* Class::MetaObject() {                                                                      \
        static ZELMetaClass* meta = nullptr;                                                                 \
        ZELMetaClass* const base = Base::MetaObject();                                                       \
        const ZELOMGuard guard;                                                                              \
        if (!meta) meta = (make);                                                                            \
        return meta;                                                                                         \
    }                                                                                                        \
    const char* Class::ClassName() {                                                                         \
        return #Class;                                                                                       \
    }                                                                                                        \
    const char* Class::ClassId() {                                                                           \
        return MetaObject()->GetClassId();                                                                   \
    }                                                                                                        \
    ZELMetaClass* Class::GetMetaObject() const {                                                             \
        return MetaObject();                                                                                 \
    }                                                                                                        \
    const char* Class::IsA() const {                                                                         \
        return ClassName();                                                                                  \
    }                                                                                                        \
    int Class::IsAKindOf(const char* name) const {                                                           \
        return MetaObject()->IsAKindOf(name);                                                                \
    }

#define ZEL_IMPLEMENT_INTERFACE(Interface, Base, framework, iid)                                             \
    ZEL_IMPLEMENT_METAOBJECT(Interface, Base, ZELMetaClass::NewInterface(#Interface, base, framework, iid))

// A class that extends nothing; it has no creator unless one is given.
#define ZEL_IMPLEMENT_COMPONENT(Class, Base, framework)                                                      \
    ZEL_IMPLEMENT_METAOBJECT(                                                                                \
        Class, Base, ZELMetaClass::NewClass(#Class, base, framework, ZELMetaClass::NullExtension, nullptr))

// An extension of the listed components, created through Class::CreateItself.
#define ZEL_IMPLEMENT_EXTENSION(Class, Base, framework, ...)                                                 \
    ZEL_IMPLEMENT_METAOBJECT(                                                                                \
        Class, Base,                                                                                         \
        ZELMetaClass::NewExtension(#Class, base, framework, &Class::CreateItself, {__VA_ARGS__}))
