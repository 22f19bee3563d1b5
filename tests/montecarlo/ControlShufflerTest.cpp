// Control texts: the setup of each control and its failures, and the texts themselves, bit for bit against the
// plain second implementation and against values worked out outside this library.

#include "montecarlo/ControlShuffler.h"
#include "tests/montecarlo/ControlFixtures.h"
#include "tests/montecarlo/ReferenceControls.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zelvor {
namespace {

// Picks the reference items each control shuffles: letters and verses are cut from the strand, but
// the words come from the word file's text, so the word control never splits the strand itself.
std::vector<std::string> referenceItems(ControlKind kind, const fixtures::SmallCorpus& corpus)
{
    switch (kind) {
    case ControlKind::Letras:
        return reference::letterItems(corpus.strand);
    case ControlKind::Palabras:
        return reference::wordItems(corpus.words);
    case ControlKind::Versiculos:
        return reference::verseItems(corpus.strand);
    }
    // Reached only by a kind outside the three cases; it gives no items.
    return {};
}

// Prepares a control that the case expects to be ready and moves its source out, so the caller
// owns it after the setup is gone.
ControlSource readySource(const fixtures::SmallCorpus& corpus, ControlKind kind)
{
    ControlSetup setup = prepareControl(corpus.strand, kind, corpus.words);
    EXPECT_EQ(setup.status, ControlSetupStatus::Ready) << setup.message;
    return std::move(*setup.source);
}

// --- Setup ----------------------------------------------------------------------------------------------------------

struct SetupCase
{
    const char* name;
    std::string strand;
    ControlKind kind;
    std::optional<std::string> words;
    ControlSetupStatus status;
    // The item count the source must report; checked only when the status is Ready.
    size_t items;
};

void PrintTo(const SetupCase& c, std::ostream* out)
{
    *out << c.name;
}

class ControlSetupTable : public testing::TestWithParam<SetupCase>
{};

// Besides the status, it checks that a source exists and the message is empty exactly when the
// status is Ready. For a ready source it also checks the kind, the strand and the item count.
TEST_P(ControlSetupTable, ReadiesTheItemsOrSaysWhyNot)
{
    const SetupCase& c = GetParam();
    const ControlSetup setup = prepareControl(c.strand, c.kind, c.words);
    EXPECT_EQ(setup.status, c.status);
    EXPECT_EQ(setup.source.has_value(), c.status == ControlSetupStatus::Ready);
    EXPECT_EQ(setup.message.empty(), c.status == ControlSetupStatus::Ready);
    if (setup.source) {
        EXPECT_EQ(setup.source->kind(), c.kind);
        EXPECT_EQ(setup.source->strand(), c.strand);
        EXPECT_EQ(setup.source->itemCount(), c.items);
    }
}

// Worked counts for the cases below: the strand's 13 bytes give 13 letter items. A new verse
// starts at "0101" and at "0102", giving 2 verses. The word file splits on whitespace into 0101,
// en, el, 0102 and y, giving 5 words.
const std::string kStrand = "0101enel0102y";
const std::string kWords = "0101 en el\r\n0102 y\r\n";

// "x" on the strand makes the word file stop matching it. An empty strand is refused before the
// kind or the word file is looked at.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControlSetupTable,
    testing::Values(
        SetupCase{"Letters", kStrand, ControlKind::Letras, std::nullopt, ControlSetupStatus::Ready, 13},
        SetupCase{"Words", kStrand, ControlKind::Palabras, kWords, ControlSetupStatus::Ready, 5},
        SetupCase{"Verses", kStrand, ControlKind::Versiculos, std::nullopt, ControlSetupStatus::Ready, 2},
        SetupCase{"VersesIgnoreTheWordFile", kStrand, ControlKind::Versiculos, "garbage", ControlSetupStatus::Ready, 2},
        SetupCase{"WordsWithoutFile", kStrand, ControlKind::Palabras, std::nullopt, ControlSetupStatus::WordFileMissing,
                  0},
        SetupCase{"WordsOfAnotherStrand", kStrand + "x", ControlKind::Palabras, kWords,
                  ControlSetupStatus::WordFileDiffers, 0},
        SetupCase{"EmptyStrandLetters", "", ControlKind::Letras, std::nullopt, ControlSetupStatus::EmptyStrand, 0},
        SetupCase{"EmptyStrandWords", "", ControlKind::Palabras, "", ControlSetupStatus::EmptyStrand, 0}),
    [](const testing::TestParamInfo<SetupCase>& info) { return info.param.name; });

TEST(ControlSetupMessage, SaysWhereTheWordFileStopsMatching)
{
    // The strand has 'a' where the word file has 'e', at its seventh byte. The test asks the
    // message to name the word control and to contain " 7)".
    const ControlSetup setup = prepareControl("0101enal0102y", ControlKind::Palabras, kWords);
    EXPECT_NE(setup.message.find("Palabras.Toh"), std::string::npos) << setup.message;
    EXPECT_NE(setup.message.find(" 7)"), std::string::npos) << setup.message;
}

// The strand is overwritten after setup, so a source that only pointed at the caller's string
// would report "zzzzzzz".
TEST(ControlSource, KeepsItsOwnCopyOfTheStrand)
{
    std::string strand = "0101abc";
    const ControlSetup setup = prepareControl(strand, ControlKind::Letras);
    strand.assign("zzzzzzz");
    EXPECT_EQ(setup.source->strand(), "0101abc");
}

// --- Texts ----------------------------------------------------------------------------------------------------------

struct TextCase
{
    const char* fixture;
    ControlKind kind;
    uint64_t seed;
    // With the seed, this picks one control text; the reference generator mixes both into its
    // starting state.
    uint64_t run;
};

void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << c.fixture << " " << controlName(c.kind) << ", seed " << c.seed << ", run " << c.run;
}

// Any name other than "shipped" gives the synthetic corpus.
fixtures::SmallCorpus fixtureCorpus(const std::string& name)
{
    if (name == "shipped")
        return fixtures::shippedOpening(6); // Genesis 1:1-6, 425 letters
    return fixtures::syntheticCorpus(12, 7);
}

class ControlTexts : public testing::TestWithParam<TextCase>
{};

TEST_P(ControlTexts, AreThePlainShuffleOfTheItems)
{
    const TextCase& c = GetParam();
    const fixtures::SmallCorpus corpus = fixtureCorpus(c.fixture);
    const ControlSource source = readySource(corpus, c.kind);
    ControlShuffler shuffler(source);
    const std::string expected = reference::controlText(referenceItems(c.kind, corpus), c.seed, c.run);
    EXPECT_EQ(shuffler.make(c.seed, c.run), expected);
    // Guards the fixture itself. A shuffle that left the strand as it was would match the
    // reference without showing anything.
    EXPECT_NE(expected, corpus.strand) << "a fixture that shows nothing";
}

// Builds 24 cases: 2 fixtures, times 3 kinds, times 4 seed and run pairs. The pairs include zeros
// and both words all ones, which reach the ends of the 64-bit range.
std::vector<TextCase> textCases()
{
    std::vector<TextCase> cases;
    for (const char* fixture : {"shipped", "synthetic"}) {
        for (ControlKind kind : {ControlKind::Letras, ControlKind::Palabras, ControlKind::Versiculos}) {
            for (auto [seed, run] : {std::pair<uint64_t, uint64_t>{0, 0}, {0, 1}, {20251213, 999}, {~0ull, ~0ull}})
                cases.push_back({fixture, kind, seed, run});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, ControlTexts, testing::ValuesIn(textCases()),
                         [](const testing::TestParamInfo<TextCase>& info) {
                             // The case index is appended because each fixture and kind pair
                             // repeats across four seeds.
                             return std::string(info.param.fixture) + "_" + controlName(info.param.kind) + "_" +
                                    std::to_string(info.index);
                         });

TEST(ControlTextCases, OfBlocksMatchValuesWorkedOutWithBigIntegers)
{
    // The verses 0101ab, 0102cde, 0103 (empty), 0104f and 0201ghij, shuffled outside this library.
    const std::string strand = "0101ab0102cde01030104f0201ghij";
    // The strand gives 5 verse items. "0103", with no letters, is still an item of its own, so it
    // can move as a block. The empty word text goes unused by this kind.
    const ControlSource source = readySource({strand, ""}, ControlKind::Versiculos);
    ControlShuffler shuffler(source);
    EXPECT_EQ(shuffler.make(5, 3), "0101ab0104f0201ghij01030102cde");
    EXPECT_EQ(shuffler.make(~0ull, 123456789), "0201ghij01030104f0101ab0102cde");
}

TEST(ControlTextCases, DependOnlyOnSeedAndRunWhateverCameBefore)
{
    const fixtures::SmallCorpus corpus = fixtures::syntheticCorpus(20, 3);
    for (ControlKind kind : {ControlKind::Letras, ControlKind::Palabras, ControlKind::Versiculos}) {
        const ControlSource source = readySource(corpus, kind);
        ControlShuffler used(source);
        // Advances one shuffler through runs 0 to 4. Any state that make() kept between calls
        // would then change its later output.
        for (uint64_t run = 0; run < 5; ++run)
            used.make(11, run);
        const std::string afterOthers(used.make(11, 2));
        ControlShuffler fresh(source);
        EXPECT_EQ(afterOthers, fresh.make(11, 2)) << controlName(kind);
        // Differing from run 3 shows that the run, and not only the seed, decides the text.
        EXPECT_NE(afterOthers, fresh.make(11, 3)) << controlName(kind);
    }
}

TEST(ControlTextCases, OfTheShippedCorpusAreThePlainShuffle)
{
    // Reads the full corpus and word file from the paths set for the build.
    fixtures::SmallCorpus corpus{fixtures::readFile(ZELVOR_CORPUS_FILE), fixtures::readFile(ZELVOR_WORD_FILE)};
    for (ControlKind kind : {ControlKind::Letras, ControlKind::Palabras, ControlKind::Versiculos}) {
        const ControlSource source = readySource(corpus, kind);
        ControlShuffler shuffler(source);
        const std::string expected = reference::controlText(referenceItems(kind, corpus), 1, 2);
        // EXPECT_TRUE keeps a failure from printing two whole-corpus texts; the message gives only
        // the kind.
        EXPECT_TRUE(shuffler.make(1, 2) == expected) << controlName(kind);
    }
}

} // namespace
} // namespace zelvor
