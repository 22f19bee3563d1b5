#pragma once

// The random numbers of the control texts. Every control run has a generator of its own, made from the seed and the
// run number alone, so a run gives the same text whichever thread makes it and whenever.

#include <array>
#include <cassert>
#include <cstdint>
#include <span>
#include <utility>

namespace zelvor {

inline constexpr uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ull;

// splitmix64: advances `state` by the golden gamma and returns the mixed new state.
inline uint64_t splitMix64(uint64_t& state)
{
    state += kGoldenGamma;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// xoshiro256** (Blackman and Vigna), with Lemire's bounded draw on top.
class Xoshiro256StarStar
{
public:
    // Precondition: the four words are not all zero (splitmix64 outputs never are).
    explicit Xoshiro256StarStar(const std::array<uint64_t, 4>& state) : m_state(state) {}

    // The generator of control run `run`: its four words are four successive splitmix64 outputs starting from
    // seed xor (run times the golden gamma, modulo 2^64).
    static Xoshiro256StarStar forRun(uint64_t seed, uint64_t run)
    {
        uint64_t x = seed ^ (run * kGoldenGamma);
        std::array<uint64_t, 4> state{};
        for (uint64_t& word : state)
            word = splitMix64(x);
        return Xoshiro256StarStar(state);
    }

    const std::array<uint64_t, 4>& state() const { return m_state; }

    uint64_t next()
    {
        const uint64_t result = rotateLeft(m_state[1] * 5, 7) * 9;
        const uint64_t t = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= t;
        m_state[3] = rotateLeft(m_state[3], 45);
        return result;
    }

    // A uniform integer in 0..n-1, for n >= 1: the high word of the 128-bit product next()·n, drawn again while the
    // low word falls among the (2^64 - n) mod n values that would make some results likelier (Lemire's method).
    uint64_t below(uint64_t n)
    {
        assert(n >= 1);
        Wide product = static_cast<Wide>(next()) * n;
        if (static_cast<uint64_t>(product) < n) {
            const uint64_t threshold = (0 - n) % n;
            while (static_cast<uint64_t>(product) < threshold)
                product = static_cast<Wide>(next()) * n;
        }
        return static_cast<uint64_t>(product >> 64);
    }

private:
    __extension__ typedef unsigned __int128 Wide;

    static uint64_t rotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::array<uint64_t, 4> m_state;
};

// Fisher-Yates: for i = n-1 down to 1, swaps items i and below(i + 1).
template <class Item> void shuffleInPlace(std::span<Item> items, Xoshiro256StarStar& random)
{
    for (size_t i = items.size(); i-- > 1;)
        std::swap(items[i], items[random.below(i + 1)]);
}

} // namespace zelvor
