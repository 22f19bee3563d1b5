// The JSON that zelvor-cli prints: the pair of the published example on the Koren Genesis, a pair whose c is
// undefined, and an experiment with and without its permutation test.

#include "wrr/WrrJson.h"
#include "tests/wrr/HebrewAlphabet.h"
#include "tests/wrr/KorenGenesis.h"
#include "wrr/WordPairRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>

namespace zelvor::wrr {
namespace {

using Json = nlohmann::ordered_json;

// Collects an object's keys in the order items() yields them. With ordered_json that is the order
// the fields were written, so comparing against a vector checks the printed field order as well as
// the set of fields.
std::vector<std::string> keysOf(const Json& object)
{
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}

// One pair run on the full text of Genesis, with every field of its one-line JSON compared to the
// known figures.
TEST(WordPairJson, PublishedPairOnTheKorenGenesis)
{
    // When korenGenesis() yields nothing, the test is skipped with fixtures::kNoKoren as the
    // reason rather than failing.
    if (!fixtures::korenGenesis())
        GTEST_SKIP() << fixtures::kNoKoren;
    const LetterIndex genesis(*fixtures::korenGenesis());
    // One word in Hebrew letters, the other in the transliteration: both come out in the transliteration.
    const WordPairRun run =
        runWordPair(genesis, fixtures::hebrewAlphabet(), "צדקיהו", "MTNYH", SkipLimitFormula::Printed, nullptr);
    // ASSERT stops the test here, so a run that did not complete reports its message instead of a
    // cascade of field mismatches.
    ASSERT_EQ(run.status, WordPairStatus::Completed) << run.message;
    const std::string line = wordPairJson(run.result, fixtures::hebrewAlphabet());
    // The object must fit on one line with no newline anywhere, as zelvor-cli prints one pair per
    // line.
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const Json object = Json::parse(line);
    // The order of the keys is part of the output and is checked here.
    EXPECT_EQ(keysOf(object), (std::vector<std::string>{"w1", "w2", "D1", "D2", "omega", "v", "m", "c"}));
    // w1 was given in Hebrew letters and still comes out transliterated, as "CDQYHW".
    EXPECT_EQ(object["w1"], "CDQYHW");
    EXPECT_EQ(object["w2"], "MTNYH");
    // D1 belongs to w1 and D2 to w2, in the order the words were passed.
    EXPECT_EQ(object["D1"], 15612);
    EXPECT_EQ(object["D2"], 36);
    // The first check matches the six-digit figure to within half a unit in its last place. The
    // next one requires the JSON to carry the double exactly, not a rounded copy.
    EXPECT_NEAR(object["omega"].get<double>(), 0.190641, 5e-7);
    EXPECT_EQ(object["omega"].get<double>(), run.result.distance.omega); // full precision
    // v = 2 of m = 125 perturbations, so c = v/m = 2/125 = 0.016.
    EXPECT_EQ(object["v"], 2);
    EXPECT_EQ(object["m"], 125);
    EXPECT_EQ(object["c"].get<double>(), 2.0 / 125);
}

// The strand holds only B and G, so "BBGGT" with its T has no ELS at all. Ω is then 0 and m is 0,
// c is undefined, and c is printed as null rather than left out or written as 0.
TEST(WordPairJson, UndefinedDistanceIsNull)
{
    // No ELS of a word with a letter the strand lacks: Ω_000 = 0, m = 0.
    const LetterIndex strand(std::string(300, 'B') + std::string(300, 'G'));
    const WordPairRun run =
        runWordPair(strand, fixtures::hebrewAlphabet(), "BBGGB", "BBGGT", SkipLimitFormula::Printed, nullptr);
    ASSERT_EQ(run.status, WordPairStatus::Completed);
    const Json object = Json::parse(wordPairJson(run.result, fixtures::hebrewAlphabet()));
    EXPECT_TRUE(object["c"].is_null());
    EXPECT_EQ(object["m"], 0);
    EXPECT_EQ(object["omega"], 0.0);
}

// Three refusals: a word of only 4 letters, a word with a character outside the alphabet, and a
// cancel flag set before the call.
TEST(WordPairRun, RefusesWordsItCannotUse)
{
    const LetterIndex strand("BGDHWBGDHWBGDHW");
    const Alphabet alphabet = fixtures::hebrewAlphabet();
    const WordPairRun shortWord = runWordPair(strand, alphabet, "BBBB", "BBBBB", SkipLimitFormula::Printed, nullptr);
    EXPECT_EQ(shortWord.status, WordPairStatus::BadWord);
    // The message quotes the word in «» and gives its letter count, in Spanish.
    EXPECT_NE(shortWord.message.find("«BBBB» tiene 4 letras"), std::string::npos) << shortWord.message;
    const WordPairRun unknown = runWordPair(strand, alphabet, "BBBBB", "BBBB9", SkipLimitFormula::Printed, nullptr);
    EXPECT_EQ(unknown.status, WordPairStatus::BadWord);
    EXPECT_NE(unknown.message.find("«BBBB9»"), std::string::npos) << unknown.message;
    // Both words here are valid, so the only reason left for the Cancelled status is the flag that
    // was already set.
    WrrProgress cancelled;
    cancelled.cancel = true;
    EXPECT_EQ(runWordPair(strand, alphabet, "BBBBB", "BBBBB", SkipLimitFormula::Printed, &cancelled).status,
              WordPairStatus::Cancelled);
}

// A strand of 2000 letters drawn from six letters, plus two persons whose names and dates are
// crossed into pairs. Primero gives 2 names × 1 date = 2 pairs and Segundo gives 1 × 1 = 1, so 3
// pairs in all. Only Primero's first name is marked true for the subset.
class ExperimentJson : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fixed seed 3 makes the strand identical on every run, so the expected counts stay
        // stable.
        std::mt19937 random(3);
        const std::string letters = "BGDHWZ";
        std::string strand;
        for (int i = 0; i < 2000; ++i)
            strand += letters[random() % letters.size()];
        // m_strand is an optional because LetterIndex is built from the strand only here in SetUp,
        // after the member already exists.
        m_strand.emplace(strand);
        m_list.persons = {
            {"Primero", {{"BGDHW", "BGDHW", 1, true}, {"WZBGD", "WZBGD", 2, false}}, {{"DHWZB", "DHWZB", 3, false}}},
            {"Segundo", {{"ZZBGD", "ZZBGD", 4, false}}, {{"GGDHW", "GGDHW", 5, false}}}};
    }

    // Runs the list with the given number of permutations and seed 9; 0 permutations means no
    // permutation test. The status is checked with EXPECT so the JSON can still be inspected.
    Json run(int permutations) const
    {
        ExperimentSettings settings;
        settings.permutations = permutations;
        settings.seed = 9;
        const ExperimentResult result = runExperiment(*m_strand, m_list, settings, nullptr);
        EXPECT_EQ(result.status, ExperimentStatus::Completed);
        return Json::parse(experimentJson(result, m_list, fixtures::hebrewAlphabet()));
    }

    std::optional<LetterIndex> m_strand;
    PairList m_list;
};

TEST_F(ExperimentJson, ListsEveryPairAndTheStatistics)
{
    const Json object = run(0);
    EXPECT_EQ(keysOf(object),
              (std::vector<std::string>{"formula_D", "pares", "N", "N_subconjunto", "P1", "P2", "P3", "P4"}));
    // "impresa" names the printed formula for D, the one used when the settings are left at their
    // defaults.
    EXPECT_EQ(object["formula_D"], "impresa");
    ASSERT_EQ(object["pares"].size(), 3u);
    const Json& first = object["pares"][0];
    EXPECT_EQ(keysOf(first), (std::vector<std::string>{"persona", "nombre", "fecha", "subconjunto", "D1", "D2", "omega",
                                                       "v", "m", "c"}));
    EXPECT_EQ(first["persona"], "Primero");
    EXPECT_EQ(first["nombre"], "BGDHW");
    EXPECT_EQ(first["fecha"], "DHWZB");
    EXPECT_EQ(first["subconjunto"], true);
    EXPECT_EQ(object["pares"][1]["subconjunto"], false);
    EXPECT_EQ(object["pares"][2]["persona"], "Segundo");
    // N_subconjunto is at most 1: only the pair BGDHW with DHWZB is in the subset, and it counts
    // only if its c is defined on this random strand.
    EXPECT_LE(object["N_subconjunto"].get<int>(), 1);
}

TEST_F(ExperimentJson, PermutationTestAddsRanks)
{
    const Json object = run(99);
    // With permutations, the object also carries their number and the seed.
    EXPECT_EQ(object["permutaciones"], 99);
    EXPECT_EQ(object["semilla"], 9);
    for (const char* statistic : {"P1", "P2"}) {
        // With 99 permutations plus the real value there are 100 places, so a rank lies in 1..100
        // and its relative rank is rank/100; for example, rank 7 gives 0.07.
        const int rank = object["rangos"][statistic].get<int>();
        EXPECT_GE(rank, 1);
        EXPECT_LE(rank, 100);
        EXPECT_EQ(object["rangos_relativos"][statistic].get<double>(), rank / 100.0);
    }
    // If no subset pair has a defined c, then P3 and its rank are null, not 0.
    if (object["N_subconjunto"] == 0) {
        EXPECT_TRUE(object["P3"].is_null());
        EXPECT_TRUE(object["rangos"]["P3"].is_null());
    }
}

} // namespace
} // namespace zelvor::wrr
