#pragma once
// The fixture of the tests of one settings page, driven as the host's options dialog drives it: the plug-in
// loaded with dlopen, the page's editor created through the options dialog's factories, built under a fresh
// options frame and refreshed. Each test has store files of its own and starts from a reset host.
#include "HostTest.h"
#include "TestFiles.h"
#include "ZELDialog.h"

#include <string>
#include <vector>

class ZELIUserSettings;

namespace zeltest {

class PageTest : public HostTest {
protected:
    // The editor class that makes the page, the name it gives the page, and the catalog of the page's own
    // texts (CatalogText).
    PageTest(std::string editorClass, std::string pageName, std::string catalog = {});

    void SetUp() override;
    void TearDown() override;

    // The editor (made once per test), its BuildEditor under a fresh options frame, and with refresh its
    // RefreshEditor; the page built, or null (the test has failed then).
    ZELDialog* OpenPage(bool refresh = true);
    // Opens the test's store files (again, as the host's next session opens them).
    void ReopenStores();
    // Releases the editor; the next OpenPage makes a new one.
    void ReleaseEditor();

    // The page's widget of that name, or null.
    virtual ZELDialog* Widget(const std::string& name) const;
    // The check or radio button of that name; fails the test when the page has none.
    bool IsChecked(const std::string& name) const;
    // Fails the test when the page has no widget of that name.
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
    std::string editorClass_;
    std::string pageName_;
    std::string catalog_;
};

} // namespace zeltest
