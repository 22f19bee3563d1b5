#pragma once

#include "montecarlo/ControlRandom.h"
#include "montecarlo/ControlSource.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelvor {

// Makes the control texts of one source, one run at a time, into buffers of its own: after construction no run
// allocates. One shuffler per thread; the source must outlive it.
class ControlShuffler
{
public:
    explicit ControlShuffler(const ControlSource& source);

    // The control text of run `run` under `seed`: the source's items (bytes or blocks, in strand order) shuffled
    // by Fisher-Yates with the run's own generator (Xoshiro256StarStar::forRun), then put together. N bytes, valid
    // until the next call.
    std::string_view make(uint64_t seed, uint64_t run);

private:
    void shuffleLetters(Xoshiro256StarStar& random);
    void shuffleBlocks(Xoshiro256StarStar& random);

    const ControlSource& m_source;
    std::string m_text;            // N bytes, then ControlSource::kPadding bytes that chunked copies may spill into
    std::vector<uint32_t> m_order; // block indices, shuffled
};

} // namespace zelvor
