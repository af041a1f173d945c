/*
 * Checks lists of values whose positions count from 1, first for reads, writes and lookups, then
 * for sorting. Texts walks a list from 1 to Size() and converts each element to UTF-8, so the
 * sorting test can compare a whole list in one expectation. The tests share no state, since each
 * builds its own list.
 */
#include "ZELListValZELString.h"
#include "ZELListValZELUnicodeString.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

std::vector<std::string> Texts(const ZELListValZELUnicodeString& list) {
    std::vector<std::string> texts;
    for (int i = 1; i <= list.Size(); ++i)
        texts.push_back(list[i].ConvertToUTF8());
    return texts;
}

TEST(ListValTest, IndexesFromOneAndFailsSafelyOutsideTheList) {
    ZELListValZELString ids;
    ids.Append("HXN");
    ids.Append("PLM");
    ASSERT_EQ(ids.Size(), 2);
    EXPECT_EQ(ids[1], ZELString("HXN"));
    EXPECT_EQ(ids[2], ZELString("PLM"));
    // With two elements, 0 and 3 are the indexes just outside either end. There operator[] yields
    // an empty string, while Get and Set answer false, Get without touching its output.
    for (int outside : {0, 3, -1, 1000}) {
        EXPECT_TRUE(ids[outside].IsEmpty()) << outside;
        ZELString untouched("kept");
        EXPECT_FALSE(ids.Get(outside, untouched)) << outside;
        EXPECT_EQ(untouched, ZELString("kept"));
        EXPECT_FALSE(ids.Set(outside, "x")) << outside;
    }
    EXPECT_EQ(ids.Size(), 2);
}

TEST(ListValTest, LocateAnswersTheOneBasedPositionOrZero) {
    ZELListValZELUnicodeString names;
    names.Append("a");
    names.Append("\xC3\xA9");
    // The repeated "a" shows that Locate stops at the first match: 1, not 3.
    names.Append("a");
    EXPECT_EQ(names.Locate("a"), 1);
    EXPECT_EQ(names.Locate("\xC3\xA9"), 2);
    EXPECT_EQ(names.Locate("b"), 0);
    ASSERT_TRUE(names.Set(2, "c"));
    EXPECT_EQ(names[2], ZELUnicodeString("c"));
    names.RemoveAll();
    EXPECT_EQ(names.Size(), 0);
    EXPECT_TRUE(names[1].IsEmpty());
}

TEST(ListValTest, SortsByTheComparisonItIsGiven) {
    ZELListValZELUnicodeString list;
    for (const char* name : {"b", "B", "ä", "a", "", "ab"})
        list.Append(name);
    list.QuickSort([](const ZELUnicodeString& a, const ZELUnicodeString& b) { return a.SortCompare(b); });
    // B is U+0042, a is U+0061 and ä is U+00E4, so the capital comes first and ä follows b.
    EXPECT_THAT(Texts(list), ElementsAre("", "B", "a", "ab", "b", "ä")) << "by code point";
    list.QuickSort([](const ZELUnicodeString& a, const ZELUnicodeString& b) { return b.SortCompare(a); });
    EXPECT_THAT(Texts(list), ElementsAre("ä", "b", "ab", "a", "B", ""));

    EXPECT_LT(ZELUnicodeString("a").SortCompare("b"), 0);
    EXPECT_GT(ZELUnicodeString("ab").SortCompare("a"), 0);
    EXPECT_EQ(ZELUnicodeString("é").SortCompare("é"), 0);
}

} // namespace
