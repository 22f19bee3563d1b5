#pragma once

// Independent pieces of work spread over several threads. Each piece's result goes to a place of its own, so what is
// computed never depends on the number of threads or on which thread takes which piece.

#include "wrr/WrrProgress.h"

#include <functional>

namespace zelvor::wrr {

// The threads to use for `pieces` pieces: `requested`, or one per hardware thread when 0; at least 1, at most
// `pieces` (at least 1).
int workerCount(int requested, long long pieces);

// Calls work(piece, worker) for piece = 0 .. pieces - 1 on `workers` threads (workerCount), each piece once; calls
// with the same worker (0 .. workers - 1) never overlap, so work may keep scratch space per worker. Pieces are
// taken in increasing order; a cancel of `progress` (may be null) seen before a piece starts skips it and the rest.
// Returns false when pieces were skipped. An exception thrown by a piece (running out of memory, above all) stops
// the others at their next piece and is rethrown here once every thread has ended.
bool runParallel(long long pieces, int workers, const WrrProgress* progress,
                 const std::function<void(long long piece, int worker)>& work);

} // namespace zelvor::wrr
