#include "PrimaryScan.h"

#include "engine/LetterMask.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ZELVOR_WIDE_SCAN 1
#include <immintrin.h>
#endif

namespace zelvor {

namespace {

[[maybe_unused]] uint64_t byteSwapped(uint64_t word)
{
    uint64_t swapped = 0;
    for (int i = 0; i < 8; ++i)
        swapped |= ((word >> (8 * i)) & 0xffu) << (8 * (7 - i));
    return swapped;
}

// 8 bytes as a little-endian word: bit b of the result is bit b % 8 of byte b / 8.
uint64_t load64(const unsigned char* p)
{
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if constexpr (std::endian::native == std::endian::big)
        word = byteSwapped(word);
    return word;
}

#ifdef ZELVOR_WIDE_SCAN
enum class Feature
{
    Avx2,
    Avx512,
    Bmi2
};

// Whether the processor (and the system, for the wider registers) supports `feature`.
bool processorHas(Feature feature)
{
    __builtin_cpu_init();
    switch (feature) {
    case Feature::Avx2:
        return __builtin_cpu_supports("avx2");
    case Feature::Avx512:
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    case Feature::Bmi2:
        return __builtin_cpu_supports("bmi2");
    }
    return false;
}
#endif

// --- Bit planes -----------------------------------------------------------------------------------------------------

// Appends the low `count` bits of `bits` at bit `at` of `words` (zero there so far).
inline void appendBits(uint64_t* words, uint64_t& at, uint64_t bits, unsigned count)
{
    const size_t index = static_cast<size_t>(at / 64);
    const unsigned shift = static_cast<unsigned>(at % 64);
    words[index] |= bits << shift;
    if (shift > 0 && shift + count > 64)
        words[index + 1] |= bits >> (64 - shift);
    at += count;
}

// Each phase read 64 letters at a time into one word of bits.
void buildPlaneByPhase(const unsigned char* source, size_t n, unsigned char letter, size_t stride, bool backward,
                       uint64_t* words)
{
    uint64_t at = 0;
    for (size_t phase = 0; phase < stride && phase < n; ++phase) {
        const size_t count = (n - phase + stride - 1) / stride;
        const unsigned char* first = backward ? source + (n - 1 - phase) : source + phase;
        const std::ptrdiff_t advance =
            backward ? -static_cast<std::ptrdiff_t>(stride) : static_cast<std::ptrdiff_t>(stride);
        for (size_t done = 0; done < count;) {
            const unsigned width = static_cast<unsigned>(std::min<size_t>(64, count - done));
            const unsigned char* p = first + static_cast<std::ptrdiff_t>(done) * advance;
            uint64_t word = 0;
            for (unsigned i = 0; i < width; ++i)
                word |= static_cast<uint64_t>(p[static_cast<std::ptrdiff_t>(i) * advance] == letter) << i;
            appendBits(words, at, word, width);
            done += width;
        }
    }
}

#ifdef ZELVOR_WIDE_SCAN

uint64_t reversedBits(uint64_t word)
{
    word = ((word >> 1) & 0x5555555555555555ull) | ((word & 0x5555555555555555ull) << 1);
    word = ((word >> 2) & 0x3333333333333333ull) | ((word & 0x3333333333333333ull) << 2);
    word = ((word >> 4) & 0x0f0f0f0f0f0f0f0full) | ((word & 0x0f0f0f0f0f0f0f0full) << 4);
    return __builtin_bswap64(word);
}

// The strand read in 64-letter chunks: one compare gives the chunk's letter mask, and `pext` takes out the bits
// of each phase, which are appended to that phase.
__attribute__((target("bmi2"))) void buildPlaneByChunk(const unsigned char* source, size_t n, unsigned char letter,
                                                       size_t stride, bool backward, const uint64_t* phaseStart,
                                                       uint64_t* words)
{
    // selection[s * stride + f]: the bits j of a chunk whose first letter has phase s that have phase f.
    std::vector<uint64_t> selection(stride * stride, 0);
    std::vector<unsigned> selected(stride * stride, 0);
    for (size_t s = 0; s < stride; ++s) {
        for (unsigned j = 0; j < 64; ++j)
            selection[s * stride + (s + j) % stride] |= uint64_t{1} << j;
        for (size_t f = 0; f < stride; ++f)
            selected[s * stride + f] = static_cast<unsigned>(bitCount(selection[s * stride + f]));
    }
    std::vector<uint64_t> at(phaseStart, phaseStart + stride);
    size_t phase = 0; // of the chunk's first letter
    for (size_t chunk = 0; chunk < n; chunk += 64) {
        const size_t width = std::min<size_t>(64, n - chunk);
        uint64_t mask;
        // Letters chunk .. chunk + width - 1 of the reading direction.
        if (width == 64) {
            mask = backward ? reversedBits(letterMask64(source + (n - chunk - 64), letter))
                            : letterMask64(source + chunk, letter);
        } else {
            unsigned char tail[64] = {};
            if (backward) {
                std::copy(source, source + width, tail + (64 - width));
                mask = reversedBits(letterMask64(tail, letter));
            } else {
                std::copy(source + chunk, source + n, tail);
                mask = letterMask64(tail, letter);
            }
            mask &= (uint64_t{1} << width) - 1;
        }
        for (size_t f = 0; f < stride; ++f) {
            const size_t entry = phase * stride + f;
            const unsigned count =
                width == 64 ? selected[entry]
                            : static_cast<unsigned>(bitCount(selection[entry] & ((uint64_t{1} << width) - 1)));
            appendBits(words, at[f], _pext_u64(mask, selection[entry]), count);
        }
        phase = (phase + 64) % stride;
    }
}

// `pext` is one instruction on Intel since Haswell and on AMD since Zen 3, but microcoded and slow on Zen 1 and 2.
bool fastBitExtract()
{
    static const bool fast = processorHas(Feature::Bmi2) && !__builtin_cpu_is("znver1") && !__builtin_cpu_is("znver2");
    return fast;
}

#endif

} // namespace

SkipPlane::SkipPlane(std::string_view strand, unsigned char letter, int stride, bool backward, bool bitExtract)
    : m_stride(std::max(stride, 1)), m_backward(backward), m_phaseStart(static_cast<size_t>(m_stride))
{
    const size_t n = strand.size();
    const size_t step = static_cast<size_t>(m_stride);
    uint64_t total = 0;
    for (size_t phase = 0; phase < step; ++phase) {
        m_phaseStart[phase] = total;
        total += phase < n ? (n - phase + step - 1) / step : 0;
    }
    m_words.assign(static_cast<size_t>(total / 64) + 1 + kPaddingWords, 0);
    const auto* source = reinterpret_cast<const unsigned char*>(strand.data());
#ifdef ZELVOR_WIDE_SCAN
    if (bitExtract && fastBitExtract())
        buildPlaneByChunk(source, n, letter, step, backward, m_phaseStart.data(), m_words.data());
    else
        buildPlaneByPhase(source, n, letter, step, backward, m_words.data());
#else
    (void)bitExtract;
    buildPlaneByPhase(source, n, letter, step, backward, m_words.data());
#endif
    if constexpr (std::endian::native == std::endian::big) {
        for (uint64_t& word : m_words)
            word = byteSwapped(word);
    }
}

// --- Collected hits -------------------------------------------------------------------------------------------------

void HitKeys::keepSmallest()
{
    const auto kept = static_cast<std::ptrdiff_t>(m_limit);
    std::nth_element(m_keys.begin(), m_keys.begin() + kept - 1, m_keys.end());
    m_keys.resize(m_limit);
    m_ceiling = m_keys.back();
}

std::vector<uint64_t> HitKeys::finish()
{
    if (!m_ordered) {
        std::sort(m_keys.begin(), m_keys.end());
        if (m_keys.size() > m_limit)
            m_keys.resize(m_limit);
    }
    return std::move(m_keys);
}

// --- The scan -------------------------------------------------------------------------------------------------------

namespace {

constexpr int kMaxProbes = kMaxScanTermLength - 1;
constexpr int kStepSkips = 56; // skips per 64-bit load: 8 bytes minus the bits a shift of up to 7 drops
constexpr uint64_t kStepMask = (uint64_t{1} << kStepSkips) - 1;
// Expected surviving skips of a step below which its mask is worth testing for emptiness.
constexpr double kEmptyEnough = 0.15;

// One plane's bits for the current anchor: skip dLow + j is bit `shift + j` from `bytes`.
struct ProbeBits
{
    const unsigned char* bytes;
    unsigned shift;
};

// The hits of one anchor: the letters without a plane are checked here, on the skips the planes let through.
struct AnchorHits
{
    const unsigned char* strand;
    const LetterCheck* checks;
    int checkCount;
    long long a; // the anchor's 0-based index
    long long k; // the anchor's index in the form
    HitKeys& keys;

    // Adds the hits among the set bits of `mask`, bit j meaning skip d0 + j. Returns false when the keys are full.
    bool add(uint64_t mask, long long d0) const
    {
        // A count needs no key: when no letter is left to check, every surviving skip is a hit.
        if (checkCount == 0 && keys.counting()) {
            keys.addCount(bitCount(mask));
            return true;
        }
        while (mask) {
            const long long d = d0 + std::countr_zero(mask);
            mask &= mask - 1;
            int i = 0;
            while (i < checkCount && strand[a + checks[i].offset * d] == checks[i].letter)
                ++i;
            if (i == checkCount && !keys.add(HitKeys::key(a - k * d, d)))
                return false;
        }
        return true;
    }
};

// A wide kernel: tests the skips d0..dHigh in steps of 256 or 512 skips, the last one masked, combining all
// planes. Returns false when the keys are full.
using WideSteps = bool (*)(const ProbeBits* probes, int count, long long d0, long long dHigh, const AnchorHits& hits);

// The mask of the valid bits of a 64-skip lane holding `remaining` skips up to dHigh.
inline uint64_t laneLimit(long long remaining)
{
    return remaining >= 64 ? ~uint64_t{0} : remaining <= 0 ? 0 : (uint64_t{1} << remaining) - 1;
}

#ifdef ZELVOR_WIDE_SCAN

// 64-bit lanes of bits starting `right` bits into each 8 bytes from p (`left` = 64 - `right`; shifting by 64
// gives 0).
__attribute__((target("avx512f,avx512bw"), always_inline)) inline __m512i lanes512(const unsigned char* p,
                                                                                   __m512i right, __m512i left)
{
    const __m512i low = _mm512_loadu_si512(p);
    const __m512i high = _mm512_loadu_si512(p + 8);
    return _mm512_or_si512(_mm512_maskz_srlv_epi64(0xff, low, right), _mm512_maskz_sllv_epi64(0xff, high, left));
}

__attribute__((target("avx2"), always_inline)) inline __m256i lanes256(const unsigned char* p, __m256i right,
                                                                       __m256i left)
{
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 8));
    return _mm256_or_si256(_mm256_srlv_epi64(low, right), _mm256_sllv_epi64(high, left));
}

// The number of set bits of each 64-bit lane: a 4-bit table lookup per nibble, summed per lane.
__attribute__((target("avx512f,avx512bw"), always_inline)) inline __m512i laneBitCounts512(__m512i bits)
{
    // Bytes 0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4 in every 16 (GCC 12 warns on its own broadcast).
    const long long low8 = 0x0302020102010100;
    const long long high8 = 0x0403030203020201;
    const __m512i table = _mm512_set4_epi64(high8, low8, high8, low8);
    const __m512i nibble = _mm512_set1_epi8(0x0f);
    const __m512i low = _mm512_shuffle_epi8(table, _mm512_and_si512(bits, nibble));
    const __m512i high = _mm512_shuffle_epi8(table, _mm512_and_si512(_mm512_srli_epi16(bits, 4), nibble));
    return _mm512_sad_epu8(_mm512_add_epi8(low, high), _mm512_setzero_si512());
}

__attribute__((target("avx2"), always_inline)) inline __m256i laneBitCounts256(__m256i bits)
{
    const __m256i table = _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, 0, 1, 1, 2, 1, 2, 2, 3, 1, 2,
                                           2, 3, 2, 3, 3, 4);
    const __m256i nibble = _mm256_set1_epi8(0x0f);
    const __m256i low = _mm256_shuffle_epi8(table, _mm256_and_si256(bits, nibble));
    const __m256i high = _mm256_shuffle_epi8(table, _mm256_and_si256(_mm256_srli_epi16(bits, 4), nibble));
    return _mm256_sad_epu8(_mm256_add_epi8(low, high), _mm256_setzero_si256());
}

// Eight 64-bit lanes per step; lane l holds the bits of skips d0 + 64·l .. d0 + 64·l + 63. With `Count` (a
// counter, no letter left to check) the set bits are summed instead of handed over one by one.
template <bool Count>
__attribute__((target("avx512f,avx512bw"))) bool stepsAvx512(const ProbeBits* probes, int count, long long d0,
                                                             long long dHigh, const AnchorHits& hits)
{
    __m512i right[kMaxProbes];
    __m512i left[kMaxProbes];
    for (int i = 0; i < count; ++i) {
        right[i] = _mm512_set1_epi64(probes[i].shift);
        left[i] = _mm512_set1_epi64(64 - probes[i].shift);
    }
    __m512i counted = _mm512_setzero_si512();
    for (size_t offset = 0; d0 <= dHigh; d0 += 512, offset += 64) {
        __m512i mask = lanes512(probes[0].bytes + offset, right[0], left[0]);
        for (int i = 1; i < count; ++i)
            mask = _mm512_and_si512(mask, lanes512(probes[i].bytes + offset, right[i], left[i]));
        if (d0 + 511 > dHigh) {
            const long long remaining = dHigh - d0 + 1;
            mask = _mm512_and_si512(mask, _mm512_set_epi64(laneLimit(remaining - 448), laneLimit(remaining - 384),
                                                           laneLimit(remaining - 320), laneLimit(remaining - 256),
                                                           laneLimit(remaining - 192), laneLimit(remaining - 128),
                                                           laneLimit(remaining - 64), laneLimit(remaining)));
        }
        if constexpr (Count) {
            counted = _mm512_add_epi64(counted, laneBitCounts512(mask));
            continue;
        }
        if (!_mm512_test_epi64_mask(mask, mask))
            continue;
        alignas(64) uint64_t words[8];
        _mm512_store_si512(words, mask);
        for (int l = 0; l < 8; ++l) {
            if (!hits.add(words[l], d0 + 64 * l))
                return false;
        }
    }
    if constexpr (Count) {
        alignas(64) uint64_t sums[8];
        _mm512_store_si512(sums, counted);
        uint64_t total = 0;
        for (uint64_t sum : sums)
            total += sum;
        hits.keys.addCount(static_cast<long long>(total));
    }
    return true;
}

template <bool Count>
__attribute__((target("avx2"))) bool stepsAvx2(const ProbeBits* probes, int count, long long d0, long long dHigh,
                                               const AnchorHits& hits)
{
    __m256i right[kMaxProbes];
    __m256i left[kMaxProbes];
    for (int i = 0; i < count; ++i) {
        right[i] = _mm256_set1_epi64x(probes[i].shift);
        left[i] = _mm256_set1_epi64x(64 - probes[i].shift);
    }
    __m256i counted = _mm256_setzero_si256();
    for (size_t offset = 0; d0 <= dHigh; d0 += 256, offset += 32) {
        __m256i mask = lanes256(probes[0].bytes + offset, right[0], left[0]);
        for (int i = 1; i < count; ++i)
            mask = _mm256_and_si256(mask, lanes256(probes[i].bytes + offset, right[i], left[i]));
        if (d0 + 255 > dHigh) {
            const long long remaining = dHigh - d0 + 1;
            mask = _mm256_and_si256(mask, _mm256_set_epi64x(laneLimit(remaining - 192), laneLimit(remaining - 128),
                                                            laneLimit(remaining - 64), laneLimit(remaining)));
        }
        if constexpr (Count) {
            counted = _mm256_add_epi64(counted, laneBitCounts256(mask));
            continue;
        }
        if (_mm256_testz_si256(mask, mask))
            continue;
        alignas(32) uint64_t words[4];
        _mm256_store_si256(reinterpret_cast<__m256i*>(words), mask);
        for (int l = 0; l < 4; ++l) {
            if (!hits.add(words[l], d0 + 64 * l))
                return false;
        }
    }
    if constexpr (Count) {
        alignas(32) uint64_t sums[4];
        _mm256_store_si256(reinterpret_cast<__m256i*>(sums), counted);
        hits.keys.addCount(static_cast<long long>(sums[0] + sums[1] + sums[2] + sums[3]));
    }
    return true;
}

#endif

// The planes the 56-skip loop combines before its first emptiness test.
int groupFor(const ScanPlan& plan)
{
    const int count = static_cast<int>(plan.planes.size());
    if (plan.group > 0)
        return std::min(plan.group, count);
    int group = 0;
    double expected = kStepSkips;
    while (group < count && expected > kEmptyEnough)
        expected *= plan.shares[static_cast<size_t>(group++)];
    return std::max(group, 1);
}

// The 56-skip loop, with the first `Group` planes combined before the first test.
template <int Group>
bool stepsPortable(const ProbeBits* probes, int count, long long d0, long long dHigh, const AnchorHits& hits)
{
    for (size_t offset = 0; d0 <= dHigh; d0 += kStepSkips, offset += kStepSkips / 8) {
        const long long span = dHigh - d0;
        uint64_t mask = span >= kStepSkips - 1 ? kStepMask : (uint64_t{2} << span) - 1;
        for (int i = 0; i < Group; ++i)
            mask &= load64(probes[i].bytes + offset) >> probes[i].shift;
        if (!mask)
            continue;
        for (int i = Group; i < count && mask; ++i)
            mask &= load64(probes[i].bytes + offset) >> probes[i].shift;
        if (!hits.add(mask, d0))
            return false;
    }
    return true;
}

// `counting`: the hits are only counted and no letter is left to check, so the wide kernels sum their masks.
WideSteps stepsFor(const ScanPlan& plan, bool counting)
{
#ifdef ZELVOR_WIDE_SCAN
    if (plan.kernel == ScanKernel::Avx512)
        return counting ? stepsAvx512<true> : stepsAvx512<false>;
    if (plan.kernel == ScanKernel::Avx2)
        return counting ? stepsAvx2<true> : stepsAvx2<false>;
#else
    (void)counting;
#endif
    switch (std::min(groupFor(plan), 4)) {
    case 1:
        return stepsPortable<1>;
    case 2:
        return stepsPortable<2>;
    case 3:
        return stepsPortable<3>;
    default:
        return stepsPortable<4>;
    }
}

} // namespace

bool scanKernelAvailable(ScanKernel kernel)
{
    switch (kernel) {
    case ScanKernel::Automatic:
    case ScanKernel::Portable:
        return true;
#ifdef ZELVOR_WIDE_SCAN
    case ScanKernel::Avx2:
        return processorHas(Feature::Avx2);
    case ScanKernel::Avx512:
        return processorHas(Feature::Avx512);
#else
    case ScanKernel::Avx2:
    case ScanKernel::Avx512:
        return false;
#endif
    }
    return false;
}

ScanKernel bestScanKernel()
{
    static const ScanKernel best = scanKernelAvailable(ScanKernel::Avx512) ? ScanKernel::Avx512
                                   : scanKernelAvailable(ScanKernel::Avx2) ? ScanKernel::Avx2
                                                                           : ScanKernel::Portable;
    return best;
}

const char* scanKernelName(ScanKernel kernel)
{
    switch (kernel) {
    case ScanKernel::Automatic:
        return "automatic";
    case ScanKernel::Portable:
        return "portable";
    case ScanKernel::Avx2:
        return "avx2";
    case ScanKernel::Avx512:
        return "avx512";
    }
    return "?";
}

bool scanBlock(const ScanPlan& plan, int first, int last, HitKeys& keys, const std::atomic<bool>& stop,
               const std::atomic<bool>* cancel)
{
    const WideSteps steps = stepsFor(plan, keys.counting() && plan.checks.empty());
    const long long n = static_cast<long long>(plan.strand.size());
    const long long k = plan.anchor;
    const long long tail = plan.termLength - 1 - k;
    const int count = static_cast<int>(plan.planes.size());
    const auto* strand = reinterpret_cast<const unsigned char*>(plan.strand.data());
    ProbeBits probes[kMaxProbes];

    // Anchors a = p + k·d for p in [first, last) and d in minSkip..maxSkip.
    const long long lowest = first + k * plan.minSkip;
    const long long highest = k == 0 ? last - 1 : std::min(n - 1, last - 1 + k * plan.maxSkip);
    const std::vector<int>& anchors = *plan.anchorPositions;
    for (auto it = std::lower_bound(anchors.begin(), anchors.end(), lowest); it != anchors.end() && *it <= highest;
         ++it) {
        if (stop.load(std::memory_order_relaxed) || (cancel && cancel->load(std::memory_order_relaxed)))
            return false;
        const long long a = *it;
        // The skips whose start a - k·d lies in the block and whose last letter lies in the strand.
        long long dLow = plan.minSkip;
        long long dHigh = plan.maxSkip;
        if (k > 0) {
            dHigh = std::min(dHigh, (a - first) / k);
            if (a >= last)
                dLow = std::max(dLow, (a - last) / k + 1);
        }
        if (tail > 0)
            dHigh = std::min(dHigh, (n - 1 - a) / tail);
        if (dLow > dHigh)
            continue;
        for (int i = 0; i < count; ++i) {
            const SkipPlane& plane = *plan.planes[static_cast<size_t>(i)];
            const uint64_t bit =
                plane.bitOf(static_cast<unsigned>(plane.backward() ? n - 1 - a : a)) + static_cast<uint64_t>(dLow);
            probes[i] = {plane.bytes() + bit / 8, static_cast<unsigned>(bit % 8)};
        }
        const AnchorHits hits{strand, plan.checks.data(), static_cast<int>(plan.checks.size()), a, k, keys};
        if (!steps(probes, count, dLow, dHigh, hits))
            return true;
    }
    return true;
}

} // namespace zelvor
