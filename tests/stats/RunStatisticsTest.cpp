/*
 * Checks the statistics taken from a searched model. On the ten-letter fixture,
 * primaryTermStatistics must give the worked observed, expected and p values. primaryCountQuery
 * takes D, term and direction from the primary run rather than the current distance setting.
 * secondaryTerms lists the filled slots. The control statistics must reproduce the real values on
 * the real text, and must return nothing once cancelled.
 */
#include "stats/RunStatistics.h"

#include "stats/ControlStatistics.h"
#include "tests/support/SearchedModel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zelvor {

namespace {

// The term is typed in capitals but counted on the lowercase strand. The observed 4 matches
// AbcDirecta in the occurrence-count tests.
SearchModel primaryOnFixture(Direction direction)
{
    SearchModel model;
    model.setStrandText("abcabcabca");
    model.setDistanceIndex(distanceIndex(10)); // D* = 4 on ten letters: the skips 1..4 of the worked example
    model.setDirection(direction);
    model.setTypedTerm("ABC");
    model.runPrimary(false, nullptr);
    return model;
}

// Wraps the model's result strand into a sample with its own fresh progress, so the statistic runs
// on the real text.
std::optional<double> onRealText(const ControlStatistic& statistic, const SearchModel& model)
{
    SearchProgress progress;
    return statistic({model.resultsStrand().text(), 0, 0, &progress});
}

} // namespace

TEST(RunStatistics, ThePrimaryTermGivesTheWorkedExample)
{
    const SearchModel model = primaryOnFixture(Direction::Directa);
    const std::optional<TermStatistics> statistics = primaryTermStatistics(model, 1, nullptr);
    ASSERT_TRUE(statistics);
    EXPECT_EQ(statistics->observed, 4);
    EXPECT_EQ(statistics->positions, 20);
    EXPECT_DOUBLE_EQ(statistics->expected, 1.0);
    EXPECT_NEAR(statistics->p, 0.018988, 1e-6);

    const std::optional<TermStatistics> complete =
        primaryTermStatistics(primaryOnFixture(Direction::Completa), 1, nullptr);
    ASSERT_TRUE(complete);
    EXPECT_EQ(complete->observed, 6);
    EXPECT_DOUBLE_EQ(complete->expected, 2.0);
}

// The distance box shows 10000 after a secondary search; the count keeps the primary search's own D.
TEST(RunStatistics, TheCountKeepsThePrimarySearchsSettings)
{
    const SearchModel model = fixtures::searchedModel({"DEFGH"});
    const CountQuery query = primaryCountQuery(model, 2);
    EXPECT_EQ(query.maxDistance, 30);
    EXPECT_EQ(query.term, "abc");
    EXPECT_EQ(query.direction, Direction::Completa);
    // The distance setting is back at its default, so the query's D of 30 can only come from the
    // primary run.
    EXPECT_EQ(model.distanceIndex(), kDefaultDistanceIndex);
}

TEST(RunStatistics, TheSecondaryTermsAreThoseOfTheFilledSlots)
{
    const SearchModel model = fixtures::searchedModel({"DEFGH", "QQQQQ"});
    const std::vector<ProximityTerm> terms = secondaryTerms(model);
    ASSERT_EQ(terms.size(), 2u);
    EXPECT_EQ(terms[0].form, "defgh");
    EXPECT_EQ(terms[1].form, "qqqqq");
    EXPECT_TRUE(secondaryTerms(fixtures::searchedModel()).empty());
}

// On the real text the control statistics give the real values: the count is X, and the best of H is the best
// score of the matrices the run left.
TEST(ControlStatistics, OnTheRealTextGiveTheRealValues)
{
    const SearchModel model = fixtures::searchedModel({"DEFGH", "ABCDE"});
    const std::optional<TermStatistics> real = primaryTermStatistics(model, 2, nullptr);
    ASSERT_TRUE(real);
    EXPECT_EQ(onRealText(countStatistic(primaryCountQuery(model, 2)), model), static_cast<double>(real->observed));

    const ProximityScorer scorer = runProximityScorer(model);
    // The best score starts at 0, and the maximum is taken over every matrix the run left.
    double best = 0;
    for (const std::string& matrix : currentMatrixTexts(model))
        best = std::max(best, scorer.score(matrix).proximity.score);
    const std::optional<double> bestOfH = onRealText(bestOfHStatistic(model), model);
    ASSERT_TRUE(bestOfH);
    EXPECT_DOUBLE_EQ(*bestOfH, best);
}

TEST(ControlStatistics, ACancelledRunGivesNothing)
{
    const SearchModel model = fixtures::searchedModel({"DEFGH"});
    SearchProgress progress;
    // The cancel is set before either statistic runs, and both must return an empty optional.
    progress.cancel = true;
    const ControlSample sample{model.resultsStrand().text(), 0, 0, &progress};
    EXPECT_FALSE(countStatistic(primaryCountQuery(model, 2))(sample));
    EXPECT_FALSE(bestOfHStatistic(model)(sample));
}

} // namespace zelvor
