/*
 * Checks the term transformations and the entry filters against fixed tables. Crea_Tipo turns a
 * typed term into its search form for one TermType. acceptedEntryKey maps a single key to the
 * character the entry keeps, or to NUL. isEntryText and isFormText tell typed text from form text,
 * and Campo_Repetido matches a typed term against the forms already searched. The first test also
 * ties two of these together: typed text that isEntryText accepts must give a form that isFormText
 * accepts.
 */
#include "engine/Transform.h"

#include <gtest/gtest.h>

namespace zelvor {

// One table row: the typed text, the transformation to apply, and the exact form Crea_Tipo must
// return.
struct TransformCase
{
    const char* typed;
    TermType type;
    const char* form;
};

class TransformTest : public ::testing::TestWithParam<TransformCase>
{};

// The form is compared byte for byte. The second check is guarded so that rows whose typed text
// isEntryText refuses can still test Crea_Tipo's output without having to yield valid form text.
TEST_P(TransformTest, BuildsTheSearchForm)
{
    EXPECT_EQ(Crea_Tipo(GetParam().typed, GetParam().type), GetParam().form);
    // What the entry holds always gives a form the matrices file check lets through.
    if (isEntryText(GetParam().typed)) {
        EXPECT_TRUE(isFormText(GetParam().form));
    }
}

// The rows give worked mappings. AB moves each letter and digit one step forward: CASA gives dbtb,
// and Z wraps to a and 9 to 0. BA moves one step back, so A wraps to z. AZ mirrors the digits:
// 2004 gives 7995. The AMZ row splits its literal after the hex escape because a following 'a' is
// a hex digit and would otherwise be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Table, TransformTest,
    ::testing::Values(TransformCase{"CASA", TermType::Normal, "casa"}, TransformCase{"CASA", TermType::AZ, "xzhz"},
                      TransformCase{"CASA", TermType::AB, "dbtb"}, TransformCase{"CASA", TermType::BA, "bzrz"},
                      TransformCase{"CASA", TermType::SinVoc, "cs"},
                      TransformCase{"NI\xD1O", TermType::Normal, "ni\xF1o"},
                      TransformCase{"NI\xD1O", TermType::AZ, "nrml"}, TransformCase{"NI\xD1O", TermType::AB, "\xF1jop"},
                      TransformCase{"NI\xD1O", TermType::BA, "mhn\xF1"}, TransformCase{"2004", TermType::AZ, "7995"},
                      TransformCase{"2004", TermType::AB, "3115"}, TransformCase{"2004", TermType::BA, "7995"},
                      TransformCase{"2004", TermType::SinVoc, "2004"}, TransformCase{"2004", TermType::Normal, "2004"},
                      // Wrapping at both ends of the alphabet and the digits.
                      TransformCase{"ZA9", TermType::AB, "ab0"}, TransformCase{"AZ0", TermType::BA, "zy9"},
                      TransformCase{"AMZ", TermType::AZ,
                                    "z\xF1"
                                    "a"},
                      // Only "Normal" keeps what the table does not know.
                      TransformCase{"A-B", TermType::Normal, "a-b"}, TransformCase{"A-B", TermType::AB, "bc"}));

// A pressed key and the character the entry should keep for it, where NUL means the key is
// refused.
struct KeyCase
{
    char key;
    char accepted;
};

class EntryKeyTest : public ::testing::TestWithParam<KeyCase>
{};

TEST_P(EntryKeyTest, FiltersAndUpperCases)
{
    EXPECT_EQ(acceptedEntryKey(GetParam().key), GetParam().accepted);
}

// Lower-case letters come back upper-case, while upper-case letters and digits pass unchanged. The
// hyphen, the space and the accented bytes all give NUL.
INSTANTIATE_TEST_SUITE_P(Table, EntryKeyTest,
                         ::testing::Values(KeyCase{'a', 'A'}, KeyCase{'z', 'Z'}, KeyCase{'Q', 'Q'}, KeyCase{'7', '7'},
                                           KeyCase{'\xF1', '\xD1'}, KeyCase{'\xD1', '\xD1'}, KeyCase{'-', '\0'},
                                           KeyCase{' ', '\0'}, KeyCase{'\xE1', '\0'}, KeyCase{'\xC1', '\0'}));

// The name field only labels the instantiated test. The two flags hold the expected answers of
// isEntryText and isFormText.
struct TextKindCase
{
    const char* name;
    std::string text;
    bool entry; // the term entry holds it
    bool form;  // a transformation can make it
};

class TextKindTest : public ::testing::TestWithParam<TextKindCase>
{};

TEST_P(TextKindTest, TellsEntryTextFromFormText)
{
    EXPECT_EQ(isEntryText(GetParam().text), GetParam().entry);
    EXPECT_EQ(isFormText(GetParam().text), GetParam().form);
}

// Upper-case text is entry-only and lower-case text is form-only. Digits and the empty string
// count as both. Spaces, accents, multi-byte UTF-8, the Escape row and an embedded NUL count as
// neither. The Nul row passes an explicit length of 4 so that the NUL and the C after it stay in
// the string.
INSTANTIATE_TEST_SUITE_P(
    Table, TextKindTest,
    ::testing::Values(TextKindCase{"UpperCase", "MOISES", true, false},
                      TextKindCase{"LowerCase", "moises", false, true}, TextKindCase{"Digits", "0305", true, true},
                      TextKindCase{"Empty", "", true, true}, TextKindCase{"UpperEnye", "NI\xD1O", true, false},
                      TextKindCase{"LowerEnye", "ni\xF1o", false, true}, TextKindCase{"Space", "LA LUZ", false, false},
                      TextKindCase{"Accent", "JES\xDAS", false, false},
                      TextKindCase{"Utf8Enye", "NI\xC3\x91O", false, false},
                      TextKindCase{"Escape", "\x1B[2J", false, false},
                      TextKindCase{"Nul", std::string("AB\0C", 4), false, false}),
    [](const ::testing::TestParamInfo<TextKindCase>& info) { return std::string(info.param.name); });

// The second check shows that the typed term is compared after surrounding spaces are dropped and
// case is ignored. The last check shows that an empty term is not a repeat, even of an empty
// searched form.
TEST(Campo_Repetido, ComparesWithTheFormsSearchedSoFar)
{
    const std::vector<std::string> searched{"moises", "casa"};
    EXPECT_TRUE(Campo_Repetido("casa", searched));
    EXPECT_TRUE(Campo_Repetido("  CASA ", searched));
    EXPECT_FALSE(Campo_Repetido("cas", searched));
    EXPECT_FALSE(Campo_Repetido("", std::vector<std::string>{""}));
}

// Only the first twenty characters count: "abcdefghijklmnopqrst" is shared by both strings, so the
// differing tails "XYZ" and "uvwxyz" are ignored and the term counts as repeated.
TEST(Campo_Repetido, ComparesOnlyTheFirstTwentyCharacters)
{
    const std::vector<std::string> searched{"abcdefghijklmnopqrstuvwxyz"};
    EXPECT_TRUE(Campo_Repetido("abcdefghijklmnopqrstXYZ", searched));
}

} // namespace zelvor
