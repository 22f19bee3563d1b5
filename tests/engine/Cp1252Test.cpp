/*
 * Checks conversion between CP1252 bytes and UTF-8. The strict direction returns no value for
 * characters the code page lacks and for broken UTF-8. The lossy direction writes one ? for each
 * such character or bad byte. Undefined CP1252 bytes become the replacement character.
 */
#include "engine/Cp1252.h"

#include <gtest/gtest.h>

namespace zelvor {

TEST(Cp1252, RoundTripsTheProgramsLetters)
{
    const std::string bytes = "G\xE9nesis \xC9xodo \xD1\xF1 M\xE1s \x80";
    const std::string utf8 = cp1252ToUtf8(bytes);
    EXPECT_EQ(utf8, "Génesis Éxodo Ññ Más €");
    EXPECT_EQ(utf8ToCp1252(utf8), bytes);
}

TEST(Cp1252, RefusesWhatTheCodePageCannotHold)
{
    EXPECT_FALSE(utf8ToCp1252("אב").has_value());
    EXPECT_FALSE(utf8ToCp1252("\xC3").has_value()); // cut sequence
    EXPECT_FALSE(utf8ToCp1252("\xFF").has_value());
}

TEST(Cp1252, TheLossyConversionMarksWhatItCannotHold)
{
    EXPECT_EQ(utf8ToCp1252Lossy("Torá hebrea (WLC)"), "Tor\xE1 hebrea (WLC)");
    // Four Hebrew letters give four question marks: one per character, not one per byte.
    EXPECT_EQ(utf8ToCp1252Lossy("תורה €"), "???? \x80");
    EXPECT_EQ(utf8ToCp1252Lossy("a\xFF"
                                "b\xC3"),
              "a?b?");
}

TEST(Cp1252, UndefinedBytesBecomeReplacementCharacters)
{
    EXPECT_EQ(cp1252ToUtf8("\x81"), "\xEF\xBF\xBD");
}

} // namespace zelvor
