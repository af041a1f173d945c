// The library exports exactly the entry points of its contract, and hides everything else.
#include "Symbols.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

namespace {

// The names of the symbols the library defines, demangled; dynamic: only the exported ones.
std::set<std::string> DefinedSymbols(bool dynamic) {
    // The qualifier is needed: inside this function the unqualified name would find the function
    // itself and recurse.
    return zeltest::DefinedSymbols(ZEL_PLUGIN_PATH, dynamic);
}

// Gives 16 names for one factory class: 13 member functions and the three type data symbols. The
// comparison is by text, so each string must match the demangler's spelling exactly, spaces and
// const included. Compilers may emit several variants of a constructor or destructor that demangle
// to the same text; a set holds that text once.
std::set<std::string> FactoryClassMembers(const std::string& f) {
    return {f + "::ClassId()",
            f + "::ClassName()",
            f + "::Create(ZELUnicodeString const&) const",
            f + "::CreateItself()",
            f + "::GetMetaObject() const",
            f + "::IsA() const",
            f + "::IsAKindOf(char const*) const",
            f + "::MetaObject()",
            f + "::Support(ZELUnicodeString const&) const",
            f + "::" + f + "()",
            f + "::" + f + "(" + f + " const&)",
            f + "::operator=(" + f + " const&)",
            f + "::~" + f + "()",
            "vtable for " + f,
            "typeinfo for " + f,
            "typeinfo name for " + f};
}

// Adds up to 64 names: 4 listed singly, 3 factories with 16 each, and 6 ties with 2 each.
std::set<std::string> Contract() {
    std::set<std::string> names{"ZELHXNNavWintop_get", "ZELHXNNavWintop_module", "ZELInternalModuleMarker",
                                "fctCreateBelvastCtlTweakerEditorWithButtonSYPMetaClassBuilder()"};
    for (const char* f :
         {"ZELHXNIdentificationEditorFactory", "ZELHXNMainEditorFactory", "ZELHXNSaveEditorFactory"})
        names.merge(FactoryClassMembers(f));
    // Each entry is an interface name run together with the name of a class, so ZELIUserSettings
    // and ZELHXNMainEditor give CreateTIEZELIUserSettingsZELHXNMainEditor(ZELBaseUnknown*).
    for (const char* tie : {"ZELIUserSettingsZELHXNIdentificationEditor", "ZELIUserSettingsZELHXNMainEditor",
                            "ZELIUserSettingsZELHXNSaveEditor",
                            "ZELIHXNIdentificationEditorFactoryZELHXNIdentificationEditorFactory",
                            "ZELIHXNMainEditorFactoryZELHXNMainEditorFactory",
                            "ZELIHXNSaveEditorFactoryZELHXNSaveEditorFactory"}) {
        names.insert(std::string("CreateTIE") + tie + "(ZELBaseUnknown*)");
        names.insert(std::string("TIE") + tie + "::MetaObject()");
    }
    return names;
}

TEST(ExportsTest, ExportsExactlyTheContract) {
    const std::set<std::string> exported = DefinedSymbols(true);
    std::set<std::string> missing, unexpected;
    const std::set<std::string> contract = Contract();
    // set_difference keeps what is in the first range but not in the second, and needs both sorted
    // alike, which std::set provides. The second call swaps the ranges to find the extras.
    std::set_difference(contract.begin(), contract.end(), exported.begin(), exported.end(),
                        std::inserter(missing, missing.end()));
    std::set_difference(exported.begin(), exported.end(), contract.begin(), contract.end(),
                        std::inserter(unexpected, unexpected.end()));
    // ADD_FAILURE does not end the test, so one run lists every name that differs in either
    // direction.
    for (const std::string& name : missing)
        ADD_FAILURE() << "not exported: " << name;
    for (const std::string& name : unexpected)
        ADD_FAILURE() << "exported beyond the contract: " << name;
}

TEST(ExportsTest, KeepsTheEditorsAndTheModuleHidden) {
    const std::set<std::string> exported = DefinedSymbols(true);
    // A misspelt name would also count 0 and pass unnoticed, so keep these strings in demangled
    // form. Only the first is confirmed below to exist.
    for (const char* hidden :
         {"ZELHXNMainEditor::MetaObject()", "ZELHXNIdentificationEditor::MetaObject()",
          "ZELIHXNMainEditorFactory::MetaObject()", "vtable for ZELHXNMainEditor",
          "BelvastCtlTweakerEditorWithButton::MetaObject()", "vtable for BelvastCtlTweakerEditorWithButton"})
        EXPECT_EQ(exported.count(hidden), 0u) << hidden;
    // The symbols are there, only not exported.
    EXPECT_EQ(DefinedSymbols(false).count("ZELHXNMainEditor::MetaObject()"), 1u);
}

} // namespace
