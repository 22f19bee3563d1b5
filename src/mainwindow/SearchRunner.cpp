#include "SearchRunner.h"

namespace {

// Often enough for the counter, the bar and the growing hit list to move smoothly, rarely enough to cost the
// window nothing.
constexpr int kPollMilliseconds = 40;

} // namespace

SearchRunner::SearchRunner(QObject* parent) : BackgroundWorker(kPollMilliseconds, parent) {}

void SearchRunner::start(Job job, bool feedHits)
{
    progress().feed.reset();
    if (feedHits)
        progress().feed.enable();
    BackgroundWorker::start(std::move(job));
}
