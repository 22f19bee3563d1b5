#include "platform/FileLock.h"

#include <algorithm>
#include <thread>

namespace zelvor {

// Polled rather than blocking, so that the wait has an end; the pause grows to keep a long wait cheap.
void FileLock::takeWithin(std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        switch (tryOnce()) {
        case Attempt::Taken:
            m_status = FileLockStatus::Held;
            return;
        case Attempt::Failed:
            m_status = FileLockStatus::Failed;
            return;
        case Attempt::Busy:
            break;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            m_status = FileLockStatus::Busy;
            return;
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

} // namespace zelvor
