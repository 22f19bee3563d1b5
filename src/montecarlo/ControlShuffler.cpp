#include "ControlShuffler.h"

#include "montecarlo/ControlRandom.h"

#include <cstring>
#include <numeric>
#include <span>

namespace zelvor {

namespace {

constexpr size_t kChunk = ControlSource::kPadding;

// Copies `length` bytes in whole chunks: up to kChunk - 1 bytes past the end are read from `from` and written to `to`,
// where the next block overwrites them. Most words fit one chunk, which a variable-length memcpy call would not
// reach in the time.
void copyInChunks(char* to, const char* from, size_t length)
{
    for (size_t done = 0; done < length; done += kChunk)
        std::memcpy(to + done, from + done, kChunk);
}

} // namespace

ControlShuffler::ControlShuffler(const ControlSource& source)
    : m_source(source), m_text(source.strand().size() + ControlSource::kPadding, '\0'), m_order(source.blocks().size())
{}

std::string_view ControlShuffler::make(uint64_t seed, uint64_t run)
{
    Xoshiro256StarStar random = Xoshiro256StarStar::forRun(seed, run);
    if (m_source.kind() == ControlKind::Letras)
        shuffleLetters(random);
    else
        shuffleBlocks(random);
    return {m_text.data(), m_source.strand().size()};
}

void ControlShuffler::shuffleLetters(Xoshiro256StarStar& random)
{
    const std::string_view strand = m_source.strand();
    std::memcpy(m_text.data(), strand.data(), strand.size());
    shuffleInPlace(std::span<char>(m_text.data(), strand.size()), random);
}

void ControlShuffler::shuffleBlocks(Xoshiro256StarStar& random)
{
    std::iota(m_order.begin(), m_order.end(), 0u);
    shuffleInPlace(std::span<uint32_t>(m_order), random);
    const std::vector<Block>& blocks = m_source.blocks();
    const char* strand = m_source.strand().data();
    char* out = m_text.data();
    for (uint32_t index : m_order) {
        const Block& block = blocks[index];
        copyInChunks(out, strand + block.offset, block.length);
        out += block.length;
    }
}

} // namespace zelvor
