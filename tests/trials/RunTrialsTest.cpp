// The trials of a run as both front ends make them: the snapshot the trials read, the counts and digests made once,
// the entry of each kind of trial, the best-scoring matrix, and control trials against the runner.

#include "montecarlo/ControlRunner.h"
#include "platform/Sha256.h"
#include "stats/ControlStatistics.h"
#include "stats/RunStatistics.h"
#include "tests/support/SearchedModel.h"
#include "trials/BestMatrix.h"
#include "trials/ControlTrial.h"
#include "trials/RunSnapshot.h"
#include "trials/SearchTrials.h"
#include "trials/TrialCache.h"
#include "trials/TrialEntries.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace zelvor {
namespace {

// The worked example: strand "abcabcabca", ABC "Directa" up to distance 10 (skips 1..4); X = 4 from skip 1, 1 from 2.
SearchModel workedExample(const std::string& strand = "abcabcabca")
{
    // The model is searched before it is returned, so each test starts from a model that already
    // has its primary results.
    SearchModel model;
    model.setStrandText(strand);
    model.setDistanceIndex(distanceIndex(10));
    model.setDirection(Direction::Directa);
    model.setTypedTerm("ABC");
    model.runPrimary(false, nullptr);
    return model;
}

// Only the score is set. The status keeps its default, which bestScored treats as scored: the
// first four entries of the BestMatrix test use that default.
ProximityResult scoredAs(double score)
{
    ProximityResult result;
    result.proximity.score = score;
    return result;
}

// --- The snapshot -------------------------------------------------------------------------------------------------

TEST(RunSnapshot, HoldsWhatTheTrialsReadOfTheModelAndSharesItsStrand)
{
    // The fixture has two secondary terms; its primary form is "abc" and its maximum distance is
    // 30.
    const SearchModel model = fixtures::searchedModel({"DEFGH", "ABCDE"});
    const RunSnapshot run = runSnapshot(model);
    // Comparing addresses shows the snapshot shares the model's own strand object instead of
    // holding a copy of it.
    EXPECT_EQ(run.strand.get(), &model.resultsStrand());
    EXPECT_EQ(run.strandDigest, resultsStrandDigest(model));
    EXPECT_EQ(run.primaryForm, "abc");
    EXPECT_EQ(run.maxDistance, 30);
    EXPECT_EQ(run.hits, pickedFrom(model));
    ASSERT_EQ(run.matrices, model.matrices());
    ASSERT_GE(run.matrices.size(), 2u);
    for (size_t i = 0; i < run.matrices.size(); ++i) {
        EXPECT_EQ(matrixText(run, i), model.matrixText(static_cast<int>(i))) << i;
        // Matrix numbers shown to the user start at 1: the model's index plus one.
        EXPECT_EQ(matrixNumber(run, i), model.matrices()[i] + 1);
    }
    const std::vector<ProximityTerm> terms = proximityTerms(run);
    ASSERT_EQ(terms.size(), 2u);
    EXPECT_EQ(terms[1].form, secondaryTerms(model)[1].form);
    const CountQuery query = countQuery(run, 3);
    const CountQuery expected = primaryCountQuery(model, 3);
    // The two queries point at the same strand data, so building a count query copies no text.
    EXPECT_EQ(query.strand.data(), expected.strand.data());
    EXPECT_EQ(query.term, expected.term);
    EXPECT_EQ(query.minSkip, 3);
    EXPECT_EQ(query.maxDistance, expected.maxDistance);
    EXPECT_EQ(query.direction, expected.direction);
}

// --- What is made once --------------------------------------------------------------------------------------------

TEST(TrialCache, ACountIsMadeOncePerStrandTermAndSettings)
{
    const SearchModel model = workedExample();
    TrialCache cache;
    const auto run = cache.snapshot(model);
    // At d_min 1 the worked example gives X = 4. Asking again through a new snapshot of the same
    // model reuses that count, so countsMade stays at 1.
    ASSERT_EQ(cache.termStatistics(*run, 1, nullptr)->observed, 4);
    EXPECT_EQ(cache.termStatistics(*cache.snapshot(model), 1, nullptr)->observed, 4);
    EXPECT_EQ(cache.countsMade(), 1);

    EXPECT_EQ(cache.termStatistics(*run, 2, nullptr)->observed, 1) << "another d_min is another count";
    // A 12-letter strand is another strand, so its count is made anew. The three counts are: d_min
    // 1, d_min 2, and the other strand.
    const SearchModel other = workedExample("abcabcabcabc");
    EXPECT_EQ(cache.termStatistics(*cache.snapshot(other), 2, nullptr)->observed,
              primaryTermStatistics(other, 2, nullptr)->observed)
        << "another strand too";
    EXPECT_EQ(cache.countsMade(), 3);
}

// A cancelled count returns an empty optional and is not stored. The next call counts again, and
// countsMade reports 2: the cancelled attempt and the finished one.
TEST(TrialCache, ACancelledCountIsNotKept)
{
    const SearchModel model = fixtures::searchedModel();
    TrialCache cache;
    const auto run = cache.snapshot(model);
    SearchProgress cancelled;
    cancelled.cancel = true;
    EXPECT_FALSE(cache.termStatistics(*run, 2, &cancelled));
    const std::optional<TermStatistics> counted = cache.termStatistics(*run, 2, nullptr);
    ASSERT_TRUE(counted);
    EXPECT_EQ(counted->observed, primaryTermStatistics(model, 2, nullptr)->observed);
    EXPECT_EQ(cache.countsMade(), 2);
}

// Threads that ask for the same count while it is being made wait for it rather than count again.
TEST(TrialCache, ThreadsAskingTogetherShareOneCount)
{
    SearchModel model;
    // A 6000-letter strand searched up to distance 5000 makes the count long enough for the six
    // threads to ask while it is still being made.
    model.setStrandText(fixtures::randomStrand(6000, 3, "abcdefgh"));
    model.setDistanceIndex(distanceIndex(5000));
    model.setTypedTerm("ABC");
    model.runPrimary(false, nullptr);
    TrialCache cache;
    const auto run = cache.snapshot(model);
    // -1 marks a slot that no thread wrote.
    std::vector<long long> counts(6, -1);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < counts.size(); ++t) {
        threads.emplace_back([&, t] {
            // Each thread uses its own progress object, which is never cancelled.
            SearchProgress progress;
            counts[t] = cache.termStatistics(*run, 2, &progress)->observed;
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(cache.countsMade(), 1);
    EXPECT_EQ(counts, std::vector<long long>(counts.size(), primaryTermStatistics(model, 2, nullptr)->observed));
}

TEST(TrialCache, AStrandIsHashedOnceWhileItLives)
{
    SearchModel model = workedExample();
    TrialCache cache;
    // The digest is made when the strand is first seen. Changing only the term and searching again
    // keeps the strand, so strandsHashed stays at 1; new strand text is hashed once more.
    EXPECT_EQ(cache.snapshot(model)->strandDigest, sha256Hex("abcabcabca"));
    model.setTypedTerm("BCA");
    model.runPrimary(false, nullptr);
    EXPECT_EQ(cache.snapshot(model)->strandDigest, sha256Hex("abcabcabca"));
    EXPECT_EQ(cache.strandsHashed(), 1);

    model.setStrandText("cbacbacbac");
    model.setTypedTerm("ABC");
    model.runPrimary(false, nullptr);
    EXPECT_EQ(cache.snapshot(model)->strandDigest, sha256Hex("cbacbacbac"));
    EXPECT_EQ(cache.strandsHashed(), 2);
}

// --- Entries ------------------------------------------------------------------------------------------------------

TEST(TrialEntries, EachStatisticIsNamedOnce)
{
    // Each statistic's name must map back to the same statistic.
    for (TrialStatistic statistic : {TrialStatistic::Count, TrialStatistic::Score, TrialStatistic::BestScore}) {
        LedgerEntry entry;
        entry.statistic = statisticName(statistic);
        EXPECT_EQ(entryStatistic(entry), statistic) << entry.statistic;
    }
    EXPECT_STREQ(statisticName(TrialStatistic::BestScore), "best_score");
    // The control measure BestOfH uses the same name as the BestScore statistic, and TermCount is
    // named "X".
    EXPECT_STREQ(controlMeasureName(ControlMeasure::BestOfH), "best_score");
    EXPECT_STREQ(controlMeasureName(ControlMeasure::TermCount), "X");
    // A name that no statistic has gives an empty result.
    LedgerEntry unknown;
    unknown.statistic = "rho";
    EXPECT_FALSE(entryStatistic(unknown));
}

TEST(TrialEntries, AMatrixEntryChargesTheChoiceAmongTheHitsAndNamesTheMatrix)
{
    const SearchModel model = fixtures::searchedModel({"DEFGH", "ABCDE"});
    const RunSnapshot run = runSnapshot(model);
    const ProximityResult scored = proximityScorer(run).score(matrixText(run, 1));
    ASSERT_EQ(scored.status, ProximityStatus::Scored);
    // The entry lists the primary form first and then the secondaries. Its hits are the number of
    // primary hits, and pCharged is derived from the matrix's p and that hit count through
    // chargedPValue.
    const LedgerEntry entry = matrixEntry(run, 1, scored.proximity);
    EXPECT_EQ(entry.kind, TrialKind::Matriz);
    EXPECT_EQ(entry.statistic, "score");
    EXPECT_EQ(entry.terms, (std::vector<std::string>{"abc", "defgh", "abcde"}));
    EXPECT_EQ(entry.minSkip, kScoreMinSkip);
    EXPECT_EQ(entry.hits, static_cast<long long>(model.primaryHits().size()));
    EXPECT_DOUBLE_EQ(*entry.pCharged, chargedPValue(scored.proximity.p, *entry.hits));
    EXPECT_EQ(entry.matrix, model.matrices()[1] + 1);
    EXPECT_EQ(entry.maxDistance, 30);
    EXPECT_EQ(entry.strandSha256.size(), 64u);
}

// --- The trials of a search ---------------------------------------------------------------------------------------

TEST(SearchTrials, APrimarySearchIsCountedFromSkipTwo)
{
    const SearchModel model = workedExample();
    TrialCache cache;
    const auto run = cache.snapshot(model);
    // With true, the trials include the term count. The worked example has no secondary term, so
    // the count is the only trial.
    const std::vector<LedgerEntry> trials = searchTrials(cache, *run, true, kSearchTrialMinSkip, nullptr);
    ASSERT_EQ(trials.size(), 1u);
    // Skip 1 leaves three of the four occurrences out: X = 1 at d = 4.
    EXPECT_EQ(trials[0].kind, TrialKind::Termino);
    EXPECT_EQ(trials[0].minSkip, 2);
    EXPECT_EQ(trials[0].value, 1);

    TrialCache fresh;
    SearchProgress cancelled;
    cancelled.cancel = true;
    // A fresh cache with cancelled progress gives no entries at all: a count that does not finish
    // records no trial.
    EXPECT_TRUE(searchTrials(fresh, *run, true, kSearchTrialMinSkip, &cancelled).empty());
}

TEST(SearchTrials, TheBestMatrixOfTheListIsRecordedWithItsNumber)
{
    const SearchModel model = fixtures::searchedModel({"DEFGH", "ABCDE"});
    TrialCache cache;
    // With false, only the best-matrix trial is made, so the cache makes no count.
    const std::vector<LedgerEntry> trials = searchTrials(cache, *cache.snapshot(model), false, 2, nullptr);
    ASSERT_EQ(trials.size(), 1u);
    // Finds the best matrix independently. Because the comparison is strictly greater, the first
    // of several equal highest scores is kept.
    const ProximityScorer scorer = runProximityScorer(model);
    double highest = -1;
    long long number = 0;
    for (size_t i = 0; i < model.matrices().size(); ++i) {
        const double score = scorer.score(model.matrixText(static_cast<int>(i))).proximity.score;
        if (score > highest) {
            highest = score;
            number = model.matrices()[i] + 1;
        }
    }
    EXPECT_EQ(trials[0].value, highest);
    EXPECT_EQ(trials[0].matrix, number);
    EXPECT_EQ(trials[0].hits, static_cast<long long>(model.primaryHits().size()));
    EXPECT_EQ(cache.countsMade(), 0) << "a secondary search counts nothing";
    // The default fixture has no secondary term, so no matrix can be scored and there is no
    // best-matrix trial.
    EXPECT_FALSE(bestMatrixTrial(runSnapshot(fixtures::searchedModel()))) << "no secondary term, no score";
}

TEST(BestMatrix, TheFirstOfTheHighestScoresAmongThoseScored)
{
    // Index 4 has the highest score, 9, but its status below is not Scored. Indexes 1 and 3 tie at
    // 4, so the first of them, 1, wins. A single NoTerms result or an empty list gives no best.
    std::vector<ProximityResult> scores = {scoredAs(1.5), scoredAs(4), scoredAs(2), scoredAs(4), scoredAs(9)};
    scores[4].status = ProximityStatus::WrongMatrixSize;
    EXPECT_EQ(bestScored(scores), 1u);
    scores.resize(1);
    scores[0].status = ProximityStatus::NoTerms;
    EXPECT_FALSE(bestScored(scores));
    EXPECT_FALSE(bestScored({}));
}

// --- Control trials -----------------------------------------------------------------------------------------------

ControlTrial trialOf(ControlMeasure measure, int runs, uint64_t seed)
{
    // Only the measure, run count and seed are set; every other field keeps its default.
    ControlTrial trial;
    trial.measure = measure;
    trial.runs = runs;
    trial.seed = seed;
    return trial;
}

TEST(ControlTrials, ACountRecordsItsSkipAndABestOfHItsTermsAndMatrix)
{
    const SearchModel model = fixtures::searchedModel({"DEFGH"});
    const RunSnapshot run = runSnapshot(model);
    ControlTrial trial;
    trial.minSkip = 3;
    trial.control = ControlKind::Versiculos;
    trial.runs = 199;
    // The largest uint64_t value checks that the seed reaches the entry whole.
    trial.seed = 18446744073709551615ull;
    ControlTrialResult result;
    result.realValue = 12;
    // The 199 zero values only give the runs their size: the entry takes its value from realValue
    // and its p from runs.p.
    result.runs.values.assign(199, 0.0);
    result.runs.p = 0.02;
    const LedgerEntry count = controlEntry(run, trial, result);
    EXPECT_EQ(count.kind, TrialKind::Control);
    EXPECT_EQ(count.statistic, "X");
    EXPECT_EQ(count.terms, (std::vector<std::string>{"abc"}));
    EXPECT_EQ(count.minSkip, 3);
    EXPECT_EQ(count.value, 12);
    EXPECT_EQ(count.control, "versiculos");
    EXPECT_EQ(count.controlRuns, 199);
    EXPECT_EQ(count.seed, 18446744073709551615ull);
    EXPECT_EQ(count.p, 0.02);
    EXPECT_EQ(count.maxDistance, 30);

    trial.measure = ControlMeasure::BestOfH;
    result.matrix = 1;
    result.runs.p = 0.5;
    const LedgerEntry best = controlEntry(run, trial, result);
    EXPECT_EQ(best.statistic, "best_score");
    EXPECT_EQ(best.terms, (std::vector<std::string>{"abc", "defgh"}));
    // The BestOfH entry shows a skip of 1 although trial.minSkip is 3, and it lists the one
    // secondary term with matrix index 1 numbered from 1.
    EXPECT_EQ(best.minSkip, 1);
    EXPECT_EQ(best.matrix, model.matrices()[1] + 1);
    EXPECT_EQ(best.hits, static_cast<long long>(model.primaryHits().size()));
}

// The layer's control run is the runner's, on the statistic of the model itself; a count takes the real value its
// search's trial made.
TEST(ControlTrials, ACountIsRankedAsTheRunnerRanksIt)
{
    const SearchModel model = fixtures::searchedModel({"DEFGH"});
    TrialCache cache;
    const auto run = cache.snapshot(model);
    // The search's own trials: its count (as a replayed file's closing step records it), then its best matrix.
    const std::vector<LedgerEntry> searched = searchTrials(cache, *run, true, 2, nullptr);
    ASSERT_EQ(searched.size(), 2u);
    EXPECT_EQ(searched[0].kind, TrialKind::Termino);
    EXPECT_EQ(searched[1].kind, TrialKind::Matriz);
    ControlTrial trial = trialOf(ControlMeasure::TermCount, 15, 77);
    trial.control = ControlKind::Versiculos;
    const ControlTrialResult result = runControlTrial(cache, *run, trial, {}, nullptr);
    ASSERT_EQ(result.status, ControlTrialStatus::Ran) << result.message;
    // The control trial reuses the count that searchTrials already made, so there is still only
    // one count.
    EXPECT_EQ(cache.countsMade(), 1);

    const double real = static_cast<double>(primaryTermStatistics(model, 2, nullptr)->observed);
    ControlRunSettings settings;
    settings.seed = 77;
    settings.runs = 15;
    settings.realValue = real;
    // The direct run rebuilds the same control with the same seed, run count and statistic, so its
    // values must match the layer's one by one.
    const ControlRunResult direct =
        runControls(*prepareControl(model.resultsStrand().text(), ControlKind::Versiculos).source, settings,
                    countStatistic(primaryCountQuery(model, 2)), nullptr);
    EXPECT_EQ(result.realValue, real);
    EXPECT_EQ(result.runs.values, direct.values);
    ASSERT_TRUE(result.entry);
    EXPECT_EQ(result.entry->p, *direct.p);
    EXPECT_EQ(result.entry->value, real);
    EXPECT_EQ(result.entry->statistic, "X");
    EXPECT_EQ(result.entry->minSkip, 2);
    EXPECT_EQ(result.entry->terms, std::vector<std::string>{"abc"});
    EXPECT_EQ(result.entry->control, "versiculos");
    EXPECT_EQ(result.entry->controlRuns, 15);
    EXPECT_EQ(result.entry->seed, 77u);
    // A count entry names no matrix and no hit count.
    EXPECT_FALSE(result.entry->matrix);
    EXPECT_FALSE(result.entry->hits);
}

TEST(ControlTrials, ABestOfHRunJudgesTheChosenMatrixOrElseTheBest)
{
    const SearchModel model = fixtures::searchedModel({"DEFGH", "ABCDE"});
    TrialCache cache;
    const auto run = cache.snapshot(model);
    const ProximityScorer scorer = runProximityScorer(model);
    ControlTrial trial = trialOf(ControlMeasure::BestOfH, 4, 5);
    // Matrix index 1 is chosen, so the real value is that matrix's score and not necessarily the
    // best one.
    trial.matrix = 1;
    const ControlTrialResult chosen = runControlTrial(cache, *run, trial, {}, nullptr);
    ASSERT_EQ(chosen.status, ControlTrialStatus::Ran) << chosen.message;
    EXPECT_EQ(chosen.realValue, scorer.score(model.matrixText(1)).proximity.score);
    ControlRunSettings settings;
    settings.seed = 5;
    settings.runs = 4;
    settings.realValue = chosen.realValue;
    // The direct run uses ControlKind::Letras. The trial never set a control, and its values match
    // this run.
    const ControlRunResult direct =
        runControls(*prepareControl(model.resultsStrand().text(), ControlKind::Letras).source, settings,
                    bestOfHStatistic(model), nullptr);
    EXPECT_EQ(chosen.runs.values, direct.values);
    ASSERT_TRUE(chosen.entry);
    EXPECT_EQ(chosen.entry->statistic, "best_score");
    EXPECT_EQ(chosen.entry->minSkip, kScoreMinSkip);
    EXPECT_EQ(chosen.entry->terms, (std::vector<std::string>{"abc", "defgh", "abcde"}));
    EXPECT_EQ(chosen.entry->matrix, model.matrices()[1] + 1);
    EXPECT_EQ(chosen.entry->hits, pickedFrom(model));
    // pCharged is absent because the control ranks the best matrix of each generated text.
    EXPECT_FALSE(chosen.entry->pCharged) << "the control ranks the best of each text: the choice is paid for";
    EXPECT_EQ(cache.countsMade(), 0);

    // With no matrix chosen, the trial judges the best one that bestMatrix finds.
    trial.matrix.reset();
    const ControlTrialResult best = runControlTrial(cache, *run, trial, {}, nullptr);
    const std::optional<ScoredMatrix> expected = bestMatrix(*run);
    ASSERT_TRUE(expected);
    EXPECT_EQ(best.matrix, expected->index);
    EXPECT_EQ(best.realValue, expected->proximity.score);

    // An index equal to the number of matrices is past the last one. It is refused as NotScored
    // with no entry, and the message numbers it from 1.
    trial.matrix = model.matrices().size();
    const ControlTrialResult missing = runControlTrial(cache, *run, trial, {}, nullptr);
    EXPECT_EQ(missing.status, ControlTrialStatus::NotScored);
    EXPECT_EQ(missing.message, "La matriz " + std::to_string(model.matrices().size() + 1) +
                                   " no se puede puntuar con estos t\xE9rminos.");
    EXPECT_FALSE(missing.entry);
}

// A run stopped at the h-th value at least the real one records the runs it made.
TEST(ControlTrials, AStoppedRunRecordsTheRunsMade)
{
    const SearchModel model = workedExample();
    TrialCache cache;
    ControlTrial trial = trialOf(ControlMeasure::TermCount, 200, 3);
    // stopAt 2 ends the run at the second control value that is at least the real one. p is then 2
    // divided by the runs made; for example, stopping after 40 runs gives 0.05.
    trial.stopAt = 2;
    const ControlTrialResult result = runControlTrial(cache, *cache.snapshot(model), trial, {}, nullptr);
    ASSERT_EQ(result.runs.status, ControlRunStatus::Stopped);
    ASSERT_TRUE(result.entry);
    EXPECT_LT(result.runs.values.size(), 200u);
    EXPECT_EQ(result.entry->controlRuns, static_cast<long long>(result.runs.values.size()));
    EXPECT_EQ(result.entry->p, 2.0 / static_cast<double>(result.runs.values.size()));
}

TEST(ControlTrials, TheWordControlWithoutItsFileIsNotPrepared)
{
    const SearchModel model = fixtures::searchedModel();
    TrialCache cache;
    ControlTrial trial = trialOf(ControlMeasure::TermCount, 5, 1);
    // The Palabras control needs a file from the given folder. Since that folder does not exist,
    // the trial is not prepared and the message names the missing Palabras.Toh.
    trial.control = ControlKind::Palabras;
    const ControlTrialResult result =
        runControlTrial(cache, *cache.snapshot(model), trial, "/nonexistent-zelvor-folder", nullptr);
    EXPECT_EQ(result.status, ControlTrialStatus::NotPrepared);
    EXPECT_NE(result.message.find("Palabras.Toh"), std::string::npos) << result.message;
    EXPECT_FALSE(result.entry);
}

} // namespace
} // namespace zelvor
