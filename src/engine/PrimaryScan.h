#pragma once

// The inner loop of the fast primary search. One letter of the searched form is the anchor. For an anchor at
// index a and another letter m of the form, the strand positions a + (m - anchor)·d of successive skips d are
// evenly spaced, so in the strand read every |m - anchor|-th letter they are consecutive: a bit plane of that
// letter over that reading answers 56 skips with one 64-bit load and a shift, or 512 with two AVX-512 loads.
// Planes exist only for the rarest letters of the form; the others are checked letter by letter on the few skips
// that survive the planes.

#include <atomic>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zelvor {

// The longest searched form the scan handles; longer ones go to the straightforward loop.
inline constexpr int kMaxScanTermLength = 32;

// How the scan combines the planes: 56 skips per step in plain C++, or 256 / 512 skips per step with AVX2 /
// AVX-512 (used only when the processor has them).
enum class ScanKernel
{
    Automatic,
    Portable,
    Avx2,
    Avx512
};

bool scanKernelAvailable(ScanKernel kernel);
// The widest kernel this processor runs.
ScanKernel bestScanKernel();
const char* scanKernelName(ScanKernel kernel);

// Where one letter occurs in the strand read every `stride`-th letter, forwards or backwards. Phase f
// (0..stride-1) is the reading of the 0-based indices f, f + stride, ... of the (possibly reversed) strand; the
// phases are stored one after the other, one bit per letter, least significant bit first.
class SkipPlane
{
public:
    // `bitExtract`: build with BMI2 `pext` when the processor has a fast one (otherwise letter by letter).
    SkipPlane(std::string_view strand, unsigned char letter, int stride, bool backward, bool bitExtract = true);

    int stride() const { return m_stride; }
    bool backward() const { return m_backward; }
    // The bit of 0-based index `index` of the read direction; index + stride·d is d bits further on.
    uint64_t bitOf(unsigned index) const
    {
        const unsigned stride = static_cast<unsigned>(m_stride);
        return m_phaseStart[index % stride] + index / stride;
    }
    // The bits as bytes: bit b is bit b % 8 of byte b / 8. At least 80 bytes follow the byte holding the last bit,
    // so that 72 bytes can be loaded from any byte holding a bit.
    const unsigned char* bytes() const { return reinterpret_cast<const unsigned char*>(m_words.data()); }
    static constexpr size_t kPaddingWords = 10;

private:
    int m_stride;
    bool m_backward;
    std::vector<uint64_t> m_phaseStart;
    std::vector<uint64_t> m_words; // little-endian in memory whatever the machine
};

// A letter of the form checked directly on the strand: the letter at a + offset·d for anchor a and skip d.
struct LetterCheck
{
    unsigned char letter = 0;
    int offset = 0; // m - anchor, never 0
};

// What the scan needs for one pass.
struct ScanPlan
{
    std::string_view strand;
    int termLength = 0;
    int anchor = 0;                                    // 0-based index of the anchor letter in the searched form
    long long minSkip = 1;                             // smallest skip tried
    long long maxSkip = 0;                             // largest skip tried: maxDistance - 1, at most N
    const std::vector<int>* anchorPositions = nullptr; // 0-based, increasing
    // Planes of the rarest other letters, rarest first: the plane of letter m has stride |m - anchor| and reads
    // backwards when m comes before the anchor. There is at least one.
    std::vector<const SkipPlane*> planes;
    std::vector<double> shares;      // of each plane's letter in the strand
    std::vector<LetterCheck> checks; // the remaining letters, rarest first
    ScanKernel kernel = ScanKernel::Portable;
    // How many planes the 56-skip loop combines before its first test for an empty mask; 0: enough to make an
    // empty mask likely.
    int group = 0;
};

// The hits of a block of start positions, as keys (p << 32 | d) with 0-based p: at most `limit` of them, the
// smallest. With the first letter as anchor they are found in order and the scan stops at the limit. A counter
// keeps no key, only the number of hits.
class HitKeys
{
public:
    explicit HitKeys(size_t limit, bool ordered) : m_limit(limit), m_ordered(ordered) {}
    static HitKeys counter()
    {
        HitKeys keys(0, false);
        keys.m_counting = true;
        return keys;
    }

    static uint64_t key(long long start, long long skip)
    {
        return static_cast<uint64_t>(start) << 32 | static_cast<uint64_t>(skip);
    }
    static int startOf(uint64_t key) { return static_cast<int>(key >> 32); }
    static int skipOf(uint64_t key) { return static_cast<int>(key & 0xffffffffu); }

    // Returns false when the block needs no more hits.
    bool add(uint64_t key)
    {
        if (m_counting) {
            ++m_count;
            return true;
        }
        if (m_ordered) {
            m_keys.push_back(key);
            return m_keys.size() < m_limit;
        }
        if (key > m_ceiling)
            return true;
        m_keys.push_back(key);
        if (m_keys.size() >= 2 * m_limit)
            keepSmallest();
        return true;
    }

    bool counting() const { return m_counting; }
    // Counts `hits` hits at once (a counter only).
    void addCount(long long hits) { m_count += hits; }

    // The kept keys, increasing.
    std::vector<uint64_t> finish();
    // The hits a counter was given.
    long long count() const { return m_count; }

private:
    void keepSmallest();

    size_t m_limit;
    bool m_ordered;
    bool m_counting = false;
    long long m_count = 0;
    uint64_t m_ceiling = UINT64_MAX;
    std::vector<uint64_t> m_keys;
};

// Scans the 0-based start positions [first, last) with `plan`. Polls `stop` and `cancel` (may be null) once per
// anchor position and returns false when either was set: the block's keys are then incomplete.
bool scanBlock(const ScanPlan& plan, int first, int last, HitKeys& keys, const std::atomic<bool>& stop,
               const std::atomic<bool>* cancel);

} // namespace zelvor
