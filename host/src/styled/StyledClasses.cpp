/*
 * Creates controls of styled classes from the class descriptions that libraries supply through
 * creation functions. Description finds, checks and keeps the builder of a class;
 * CreateBareControl makes an object from it, and CreateControl also lays it out in its parent.
 * Kept builders hold a reference until Reset releases them, so a builder pointer must not be used
 * after Reset without a reference of its own.
 */
#include "styled/StyledClasses.h"

#include "ZELSYPEventHandler.h"
#include "ZELSYPMetaClassBuilder.h"
#include "ZELVidCtl.h"
#include "base/Diagnostics.h"
#include "om/Dictionary.h"

namespace standin::styled {
namespace {

constexpr const char* kBuilderSuffix = "SYPMetaClassBuilder";

} // namespace

StyledClasses& TheStyledClasses() {
    // Never destroyed: the builders came from libraries that may be gone at exit.
    static StyledClasses* classes = new StyledClasses;
    return *classes;
}

ZELSYPMetaClassBuilder* StyledClasses::Description(const std::string& className) {
    if (auto known = descriptions_.find(className); known != descriptions_.end()) return known->second;
    // For a class "Knob" the function looked up is "KnobSYPMetaClassBuilder".
    const std::string function = className + kBuilderSuffix;
    const ZELFillDictionary::CreationFunction create = om::TheDictionary().FindCreationFunction(function);
    // A class without a creation function gives null with no diagnostic; only a function that
    // yields something unfit is reported.
    if (!create) return nullptr;
    ZELBaseUnknown* made = create();
    auto* builder = dynamic_cast<ZELSYPMetaClassBuilder*>(made);
    std::string problem;
    if (!builder)
        problem = "yields no meta-class builder";
    else if (builder->GetClassName().Str() != className)
        problem = "describes the class \"" + builder->GetClassName().Str() + "\"";
    else if (builder->GetBaseClassName().empty())
        problem = "yields a builder whose meta-class was not created";
    if (!problem.empty()) {
        base::Report({}, 0,
                     "the creation function " + function + " " + problem + ", so that no control \"" +
                         className + "\" can be created");
        // Failures are not kept, so the next request for the class calls the function and reports
        // again.
        if (made) made->Release();
        return nullptr;
    }
    descriptions_.emplace(className, builder);
    return builder;
}

ZELVidCtl* StyledClasses::CreateBareControl(const std::string& className) {
    ZELSYPMetaClassBuilder* description = Description(className);
    ZELBaseUnknown* object = description ? description->CreateInstance() : nullptr;
    auto* control = dynamic_cast<ZELVidCtl*>(object);
    // An object that is no ZELVidCtl is released here, since the caller gets only null and could
    // not do it.
    if (!control && object) object->Release();
    return control;
}

ZELVidCtl* StyledClasses::CreateControl(const std::string& className, ZELDialog* parent) {
    ZELVidCtl* control = CreateBareControl(className);
    if (control) control->LayOut(parent);
    return control;
}

void StyledClasses::Reset() {
    for (auto& [name, builder] : descriptions_)
        builder->Release();
    descriptions_.clear();
    propertyChanges.clear();
}

void DispatchWithFreshArguments(ZELSYPEventHandler& handler, const ZELMetaClass* argumentsClass,
                                ZELCommand* sender) {
    // Holds the handler through the dispatch, which may drop the last other reference to it.
    handler.AddRef();
    ZELBaseUnknown* arguments = argumentsClass ? argumentsClass->CreateInstance() : nullptr;
    handler.Dispatch(sender, arguments);
    if (arguments) arguments->Release();
    handler.Release();
}

} // namespace standin::styled
