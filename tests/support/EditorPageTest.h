#pragma once
// One settings page driven as the host's options dialog drives it: the plug-in loaded with dlopen, the
// page's editor created through the options dialog's factories, built under a fresh options frame and
// refreshed. Each test has store files of its own and starts, and ends, with the host reset.
#include "HostTest.h"
#include "TestFiles.h"
#include "ZELDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class ZELIUserSettings;

namespace zeltest {

class EditorPageTest : public HostTest {
protected:
    // The editor that the options dialog's factories make for editorName builds the page pageName, whose
    // own texts come from catalog.
    EditorPageTest(std::string editorName, std::string pageName, std::string catalog);

    void SetUp() override;
    void TearDown() override;

    // BuildEditor under a fresh options frame, then RefreshEditor; the page it built. The editor is created
    // on first use and kept.
    ZELDialog* OpenPage();
    // Opens the test's store files (again, as the host's next session opens them).
    void ReopenStores();

    // The page's widget of that name, or null.
    virtual ZELDialog* Widget(const std::string& name) const;
    bool IsSensitive(const std::string& name) const;

    // A widget's style and the justification of its place in its parent's grid.
    struct Styled {
        const char* name;
        unsigned long style;
        unsigned long justification;
    };
    enum class Missing { Fails, Skipped };
    // Each widget of the list carries its style and justification; a widget the page lacks fails the test
    // or is skipped, as asked.
    void ExpectStyles(const std::vector<Styled>& widgets, Missing missing) const;

    // The page catalog's text of a key, as the host reads it.
    std::string CatalogText(const char* key) const;

    TempFolder folder_;
    ZELIUserSettings* editor_ = nullptr;
    ZELDialog* page_ = nullptr;

private:
    std::string editorName_;
    std::string pageName_;
    std::string catalog_;
};

// Names each case of a parameterised test after the name field of its parameter.
struct CaseName {
    template <class Param> std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return info.param.name;
    }
};

} // namespace zeltest
