#pragma once
// The description of a styled control class that its library publishes to the styled-UI toolkit: the class
// name, its string properties, its event handlers, and how to create an instance. A library registers a
// builder function under the named creation function "<class name>SYPMetaClassBuilder"; the toolkit calls it
// the first time it needs the class and keeps the builder it returns (with the reference it carries).
#include "ZELMetaClass.h"
#include "ZELSYPMetaClassBuilderEventHandlerStruct.h"
#include "ZELSYPMetaClassBuilderPropertyStruct_ZELUnicodeString.h"
#include "ZELString.h"

#include <string>
#include <string_view>
#include <vector>

class ZEL_EXPORT ZELSYPMetaClassBuilder : public ZELBaseUnknown {
    ZEL_DECLARE_METAOBJECT()
    using Creator = ZELBaseUnknown* (*)();

    // A published property, its texts kept by the builder.
    struct Property {
        std::string name;
        std::string category;
        std::string typeName;
        int bindable = 0;
        std::string defaultValue;
        int published = 0;
        ZELSYPMetaClassBuilderPropertyStruct_ZELUnicodeString::Getter get = nullptr;
        ZELSYPMetaClassBuilderPropertyStruct_ZELUnicodeString::Setter set = nullptr;
        int deprecated = 0;
    };
    struct EventHandler {
        std::string name;
        ZELMetaClass* argumentsClass = nullptr;
        ZELSYPMetaClassBuilderEventHandlerStruct::Creator create = nullptr;
    };

    // category and description: where a palette of controls lists the class and what it says of it; empty
    // texts for none.
    ZELSYPMetaClassBuilder(const ZELString& className, const ZELUnicodeString& category,
                           const ZELUnicodeString& description);
    ~ZELSYPMetaClassBuilder() override;
    ZELSYPMetaClassBuilder(const ZELSYPMetaClassBuilder&) = delete;
    ZELSYPMetaClassBuilder& operator=(const ZELSYPMetaClassBuilder&) = delete;

    // The class's string properties, replacing those given before. A record without a name or a getter, or
    // of another type than "ZELUnicodeString", is left out and the answer is then E_INVALIDARG.
    HRESULT
    SetProperties_ZELUnicodeString(int count,
                                   const ZELSYPMetaClassBuilderPropertyStruct_ZELUnicodeString* records);
    // The class's event handlers, replacing those given before. A record without a name, an arguments class
    // or a creator is left out and the answer is then E_INVALIDARG.
    HRESULT SetEventHandlers(int count, const ZELSYPMetaClassBuilderEventHandlerStruct* records);
    // Completes the description: creator makes an instance, which is a baseClassName, one of the toolkit's
    // control classes "ZELVidCtl" and "ZELVidCtlTweakerint". E_INVALIDARG, and no class, for a null creator
    // or another base.
    HRESULT CreateMetaClass(Creator creator, const char* baseClassName);

    const ZELString& GetClassName() const { return className_; }
    const ZELUnicodeString& GetCategory() const { return category_; }
    const ZELUnicodeString& GetDescription() const { return description_; }
    // Empty until CreateMetaClass succeeded.
    const std::string& GetBaseClassName() const { return baseClassName_; }
    const std::vector<Property>& GetProperties() const { return properties_; }
    const std::vector<EventHandler>& GetEventHandlers() const { return handlers_; }
    // The published property of that name, or null.
    const Property* FindPublishedProperty(std::string_view name) const;
    const EventHandler* FindEventHandler(std::string_view name) const;

    // A new instance (the caller's reference), or null before CreateMetaClass and when the creator makes
    // nothing, or an object that is not of the base class (which is then released).
    ZELBaseUnknown* CreateInstance() const;

private:
    ZELString className_;
    ZELUnicodeString category_;
    ZELUnicodeString description_;
    std::vector<Property> properties_;
    std::vector<EventHandler> handlers_;
    Creator creator_ = nullptr;
    std::string baseClassName_;
};
