/*
 * Checks how strings are decoded from UTF-8, converted back, compared, cut and searched, with
 * positions counted in characters rather than bytes. A table of byte sequences drives the decoding
 * test, one instance per row, and the later tests use strings whose byte and character positions
 * differ, so that a mix-up of the two would show. No state passes from one test to another.
 */
#include "ZELString.h"
#include "ZELUnicodeString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Utf8Case {
    const char* label;
    std::string bytes;
    std::u32string codePoints;
};

class Utf8DecodingTest : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8DecodingTest, GivesOneCodePointPerCharacterAndOneReplacementPerBadByte) {
    const Utf8Case& c = GetParam();
    EXPECT_EQ(ZELUnicodeString(c.bytes).CodePoints(), c.codePoints);
    // Validity is derived from the expected text, so a row must not hold a correctly encoded
    // U+FFFD: it would be valid, yet count here as invalid.
    EXPECT_EQ(ZELUnicodeString::IsValidUTF8(c.bytes), c.codePoints.find(U'\uFFFD') == std::u32string::npos);
}

// The literal with \x80 is split because a following b would be read as another hex digit. The row
// with a NUL passes its length, 3, since a plain literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8DecodingTest,
    testing::Values(Utf8Case{"ascii", "On,Off", U"On,Off"},
                    Utf8Case{"two_bytes", "\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
                    Utf8Case{"three_bytes", "\xE2\x82\xAC", U"\u20AC"},
                    Utf8Case{"four_bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
                    Utf8Case{"lone_continuation",
                             "a\x80"
                             "b",
                             U"a\uFFFDb"},
                    Utf8Case{"truncated_at_end", "a\xE2\x82", U"a\uFFFD\uFFFD"},
                    Utf8Case{"overlong_slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
                    Utf8Case{"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
                    Utf8Case{"past_unicode", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
                    Utf8Case{"embedded_nul", std::string("a\0b", 3), std::u32string(U"a\0b", 3)}),
    [](const testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.label); });

TEST(UnicodeStringTest, RoundTripsEveryPlaneThroughUtf8) {
    const std::string text = "Gr\xC3\xBC\xC3\x9F"
                             "e \xE2\x82\xAC \xF0\x9F\x98\x80 \xE6\x97\xA5\xE6\x9C\xAC";
    const ZELUnicodeString wide(text);
    EXPECT_EQ(wide.ConvertToUTF8(), text);
    // Five letters, three spaces, the euro sign, one emoji and two ideographs make 12; the emoji
    // counts once despite its four bytes.
    EXPECT_EQ(wide.GetLengthInChar(), 12);
    EXPECT_EQ(ZELString::FromUnicode(wide).Str(), text);
    EXPECT_EQ(ZELString(text).ToUnicode(), wide);
}

TEST(UnicodeStringTest, CompareAnswersTwoForIdenticalAndZeroOtherwise) {
    EXPECT_EQ(ZELUnicodeString("Locked").Compare("Locked"), 2);
    EXPECT_EQ(ZELUnicodeString("Locked").Compare("locked"), 0);
    EXPECT_EQ(ZELUnicodeString("Locked").Compare("Locked "), 0);
    // An empty string is identical to another empty one, so this too answers 2.
    EXPECT_EQ(ZELUnicodeString().Compare(""), 2);
}

TEST(UnicodeStringTest, SubStringCountsCharactersAndNeverReadsPastTheEnd) {
    // Six characters in eight bytes, so the last valid index is 5 and the comma is at 3.
    const ZELUnicodeString text("\xC3\xA9t\xC3\xA9,On");
    EXPECT_EQ(text.SubString(0, 3), ZELUnicodeString("\xC3\xA9t\xC3\xA9"));
    EXPECT_EQ(text.SubString(4, 2), ZELUnicodeString("On"));
    EXPECT_EQ(text.SubString(4, 100), ZELUnicodeString("On"));
    EXPECT_TRUE(text.SubString(6, 1).IsEmpty());
    EXPECT_TRUE(text.SubString(-1, 2).IsEmpty());
    EXPECT_TRUE(text.SubString(2, 0).IsEmpty());
    EXPECT_EQ(text.CharAt(0), U'\u00E9');
    EXPECT_EQ(text.CharAt(6), 0u);
}

TEST(UnicodeStringTest, SearchSubStringFindsTheFirstOccurrenceInCharacters) {
    // The euro sign takes three bytes but one position, which puts the commas at 1, 3 and 4. A
    // start of 5 equals the length and finds nothing.
    const ZELUnicodeString text("\xE2\x82\xAC,1,,");
    EXPECT_EQ(text.SearchSubString(",", 0, 1), 1);
    EXPECT_EQ(text.SearchSubString(",", 2, 1), 3);
    EXPECT_EQ(text.SearchSubString(";", 0, 1), -1);
    EXPECT_EQ(text.SearchSubString(",", 5, 1), -1);
    EXPECT_EQ(text.SearchSubString(",", -1, 1), -1);
}

} // namespace
