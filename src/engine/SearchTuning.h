#pragma once

// The knobs of the fast searches. The program always runs them with the defaults; the differential tests and the
// benchmarks turn them to reach every code path and to compare alternatives.

#include "engine/PrimaryScan.h"
#include "engine/PrimarySearch.h"
#include "engine/SecondarySearch.h"

#include <functional>

namespace zelvor {

struct PrimaryTuning
{
    ScanKernel kernel = ScanKernel::Automatic; // one the processor lacks means the automatic choice
    int threads = 0;                           // 0: one per hardware thread (at most 8)
    int blockSize = 0;                         // start positions per block of work; 0: sized from the expected work
    // Letter of each pass's searched form to anchor on (clamped to the form); -1: the one with the fewest positions
    // in the strand, the first letter winning near ties.
    int anchorIndex = -1;
    // Planes the portable 56-skip loop combines before its first test for an empty mask (1..4); 0: from the
    // letters' shares.
    int group = 0;
    // Called, under the merge lock, after each block of start positions has been merged into the result, with the
    // number of blocks merged so far.
    std::function<void(int mergedBlocks)> afterBlock;
};

PrimaryResult primarySearchTuned(const PrimaryQuery& query, SearchProgress* progress, const PrimaryTuning& tuning);

struct SecondaryTuning
{
    int threads = 0;      // 0: one per hardware thread (at most 8)
    int blockSize = 0;    // matrices per block of work; 0: the default
    int anchorIndex = -1; // letter of each pass's searched form whose cells give the steps (1..length-1); -1: chosen
    // Start cells per pass that read the anchor's mask directly before its list of cells is made; -1: the default
    // (a few under "Primera Coincidencia" with an anchor after the second letter, none otherwise).
    int earlyStarts = -1;
    // Called, under the merge lock, after each block of matrices has been merged into the result.
    std::function<void(int mergedBlocks)> afterBlock;
};

SecondaryResult secondarySearchTuned(const LineList& matrices, const SecondaryQuery& query, SearchProgress* progress,
                                     const SecondaryTuning& tuning);

} // namespace zelvor
