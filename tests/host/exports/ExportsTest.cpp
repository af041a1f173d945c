// The host library exports its interface (the host's classes and functions, the bench's seam, the records and
// the script binding interface), and hides everything else: the script engine, the stand-in's internals and
// the standard templates it instantiates.
#include "Symbols.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

const std::set<std::string>& Exported() {
    static const std::set<std::string> exported = zeltest::DefinedSymbols(ZEL_HOST_LIBRARY_PATH, true);
    return exported;
}

// The classes and functions of the host's declarations, each named as its header (ZELDlgCombo.h).
std::set<std::string> HostNames() {
    std::set<std::string> names;
    for (const auto& header : std::filesystem::directory_iterator(ZEL_SOURCE_DIR "/host/include"))
        if (header.path().extension() == ".h") names.insert(header.path().stem().string());
    return names;
}

// Whether name (demangled) belongs to the interface: a member of its namespaces, or a host class or function,
// or the virtual table, type information or thunk of one.
bool OfTheInterface(std::string name, const std::set<std::string>& hostNames) {
    for (const char* prefix : {"vtable for ", "typeinfo for ", "typeinfo name for ", "non-virtual thunk to "})
        if (name.starts_with(prefix)) {
            name.erase(0, std::string(prefix).size());
            break;
        }
    if (name.starts_with("ES::kernel::")) return false;
    for (const char* space : {"ES::", "zelbench::", "zelrecords::", "zelscript::"})
        if (name.starts_with(space)) return true;
    return hostNames.count(name.substr(0, name.find_first_of(":(")));
}

TEST(HostExportsTest, ExportsItsInterfaceOnly) {
    const std::set<std::string> hostNames = HostNames();
    ASSERT_GT(hostNames.size(), 50u);
    for (const std::string& name : Exported())
        EXPECT_TRUE(OfTheInterface(name, hostNames)) << "exported beyond the interface: " << name;
}

TEST(HostExportsTest, ExportsWhatTheLibraryZelhostAndTheTestsUse) {
    for (const char* name : {
             "zelbench::ResetHost()",
             "zelbench::LoadPlugin(std::__cxx11::basic_string<char, std::char_traits<char>, "
             "std::allocator<char> > const&)",
             "ZELSysSettingRepository::GetRepository(char const*, int)",
             // zelhost tells the widgets' kinds apart with dynamic_cast, which compares type information.
             "typeinfo for ZELDlgCombo",
             "vtable for ZELDialog",
             // Errors thrown out of the library and caught by their callers.
             "typeinfo for zelbench::ActionError",
             "typeinfo for zelrecords::StoreError",
             "typeinfo for zelscript::ScriptError",
         })
        EXPECT_EQ(Exported().count(name), 1u) << "not exported: " << name;
}

TEST(HostExportsTest, KeepsTheScriptEngineAndTheStandInsideIt) {
    for (const std::string& name : Exported()) {
        EXPECT_FALSE(name.starts_with("duk_") || name.starts_with("zelduk_")) << name;
        EXPECT_EQ(name.find("standin::"), std::string::npos) << name;
    }
    // They are there, only not exported.
    const std::set<std::string> defined = zeltest::DefinedSymbols(ZEL_HOST_LIBRARY_PATH, false);
    EXPECT_EQ(defined.count("duk_create_heap"), 1u);
    EXPECT_EQ(defined.count("zelduk_get_string"), 1u);
}

} // namespace
