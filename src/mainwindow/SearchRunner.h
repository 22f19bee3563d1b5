#pragma once

#include "controls/BackgroundWorker.h"

// Runs one search job on a worker thread and reports its progress on the window thread. The job reads nothing
// the window may change: the window reads only the shared progress counters, polled by a timer, and learns that
// the job is done from `finished`.
class SearchRunner : public BackgroundWorker
{
    Q_OBJECT

public:
    explicit SearchRunner(QObject* parent = nullptr);

    // `feedHits`: the search hands its hits over as they become final (takeHits, takeMatrixHits).
    void start(Job job, bool feedHits);
    // The hits handed over since the last take.
    std::vector<zelvor::Hit> takeHits() { return progress().feed.takeHits(); }
    std::vector<zelvor::MatrixHit> takeMatrixHits() { return progress().feed.takeMatrixHits(); }
};
