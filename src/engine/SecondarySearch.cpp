// The fast secondary search. Every matrix is searched on its own, so blocks of matrices run on every core and are
// merged in list order. Inside a matrix the candidates are met in the order of the straightforward loop (pass,
// start cell, step), which the rules depend on, but without reading every cell: start cells come from a bit mask
// of the first letter, and the steps t of a start s from the cells s + k·t of an anchor letter (index k), either
// read straight from its mask or taken from a list of its cells grouped by residue modulo k. The masks are built
// 64 cells at a time, when first needed, so a search that ends at an early candidate reads little of the matrix.

#include "engine/LetterMask.h"
#include "engine/Matrix.h"
#include "engine/MergeTail.h"
#include "engine/OrderedBlocks.h"
#include "engine/SearchTuning.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <string_view>

namespace zelvor {

namespace {

constexpr int kMaximumStep = 1400;
constexpr int kDefaultBlock = 48;
constexpr unsigned char kNoSlot = 0xff;
// Cells read to estimate the letter shares that choose the anchors.
constexpr long long kSampleCells = 16 * 1400;
// Under "Primera Coincidencia" the first start cells of a pass read the anchor mask directly, as the occurrence is
// often found there; the other start cells use a list of the anchor cells, which pays off on long enumerations.
// (With the second letter as anchor the list is cheap enough to make from the first start cell.)
constexpr int kEarlyStarts = 3;
// Relative costs of reading one mask word and of checking one candidate, for the choice of the anchor.
constexpr double kWordCost = 4.0;
constexpr double kCandidateCost = 10.0;

// The state of "Más Corta." / "Más Corta Centrada" in one matrix.
struct BestCandidate
{
    int limit = 9999;
    bool have = false;
    bool verticalTaken = false;
    MatrixHit hit;
};

bool isCentred(int start, int step, int length, const CentreBand& band)
{
    for (int k = 0; k < length; ++k) {
        const int cell = start + k * step;
        if (cell % kMatrixColumns == kCentreColumn + 1 || (cell >= band.first && cell <= band.last))
            return true;
    }
    return false;
}

// The shortest step wins, a later one wins ties, and a vertical one (step 56) holds its place against everything
// but step 1 and other verticals. SecondarySearchReference.cpp keeps its own copy of these rules on purpose: the
// differential test compares the two searches, and a mistake in one shared copy would show in both and hide.
void weigh(BestCandidate& best, const MatrixHit& candidate, int length, const CentreBand& band)
{
    if (candidate.step == kMatrixColumns)
        best.limit = 9999;
    if (candidate.step <= best.limit && isCentred(candidate.start, candidate.step, length, band)) {
        if (candidate.step == kMatrixColumns)
            best.verticalTaken = true;
        best.limit = candidate.step;
        best.hit = candidate;
        best.have = true;
        if (best.verticalTaken)
            best.limit = 1;
    } else if (best.verticalTaken) {
        best.limit = 1;
    }
}

// The largest step whose candidate can still change `best`. A candidate with a larger step is ignored by weigh()
// unless it is vertical: it fails `step <= limit`, and once a vertical was taken the limit is already 1.
int relevantStep(const BestCandidate& best)
{
    return best.verticalTaken ? 1 : best.limit;
}

// Division of cell numbers by a small constant without a divide instruction (Lemire, Kaser and Kurz, "Faster
// remainder by direct computation", 2019: exact for every 32-bit dividend and every divisor above 1).
class SmallDivisor
{
public:
    explicit SmallDivisor(unsigned divisor) : m_divisor(divisor), m_magic(divisor > 1 ? UINT64_MAX / divisor + 1 : 0) {}

    struct QuotientRemainder
    {
        int quotient;
        size_t remainder;
    };
    QuotientRemainder divide(unsigned value) const
    {
        if (m_divisor == 1)
            return {static_cast<int>(value), 0};
#ifdef __SIZEOF_INT128__
        __extension__ typedef unsigned __int128 Wide;
        const uint64_t low = m_magic * value;
        return {static_cast<int>((static_cast<Wide>(m_magic) * value) >> 64),
                static_cast<size_t>((static_cast<Wide>(low) * m_divisor) >> 64)};
#else
        return {static_cast<int>(value / m_divisor), static_cast<size_t>(value % m_divisor)};
#endif
    }

private:
    uint64_t m_divisor;
    uint64_t m_magic;
};

// A letter's share among the cells of a sample of matrices.
using LetterShares = std::array<double, 256>;

LetterShares sampleShares(const LineList& matrices)
{
    std::array<long long, 256> counts{};
    long long total = 0;
    for (int i = 0; i < matrices.count() && total < kSampleCells; ++i) {
        for (char c : matrices.line(i))
            ++counts[static_cast<unsigned char>(c)];
        total += static_cast<long long>(matrices.line(i).size());
    }
    LetterShares shares{};
    for (size_t letter = 0; letter < 256; ++letter)
        shares[letter] = total > 0 ? static_cast<double>(counts[letter]) / static_cast<double>(total) : 0.0;
    return shares;
}

// What does not change from one matrix to the next: the passes, each with its anchor and the order in which the
// other letters are checked.
struct TermPlan
{
    struct Check
    {
        int index;
        char letter;
    };
    struct Pass
    {
        std::string letters;
        bool reverse = false;
        unsigned char startSlot = 0;  // of the first letter
        unsigned char anchorSlot = 0; // of the anchor letter
        int anchor = 1;               // its index k, at least 1
        int earlyStarts = 0;          // start cells that read the anchor's mask directly (see kEarlyStarts)
        std::vector<Check> checks;    // the letters other than the first and the anchor, rarest first
        // residues[q]: the bits j of a word with j ≡ q (mod anchor).
        std::array<uint64_t, kMaxScanTermLength> residues{};
        size_t wordShift = 0; // 64 mod anchor
        // t = x / anchor for a multiple x of the anchor: a shift by the anchor's power of two, then a product by
        // the inverse of its odd part modulo 2^32.
        unsigned twos = 0;
        uint32_t oddInverse = 1;
        int exactSteps(int x) const { return static_cast<int>((static_cast<uint32_t>(x) >> twos) * oddInverse); }
    };

    std::vector<Pass> passes;                                // in the order the loop runs them
    std::array<unsigned char, kMaxScanTermLength> letters{}; // slot -> letter
    int distinct = 0;
    int length = 0;
    SecondaryRule rule = SecondaryRule::PrimeraCoincidencia;
    CentreBand band;

    TermPlan(const SecondaryQuery& query, const LetterShares& shares, const SecondaryTuning& tuning)
        : length(static_cast<int>(query.term.size())), rule(query.rule),
          band(centreBand(query.rule, query.primaryFormLength))
    {
        std::array<unsigned char, 256> slotOf;
        slotOf.fill(kNoSlot);
        for (char c : query.term) {
            unsigned char& slot = slotOf[static_cast<unsigned char>(c)];
            if (slot == kNoSlot) {
                letters[static_cast<size_t>(distinct)] = static_cast<unsigned char>(c);
                slot = static_cast<unsigned char>(distinct++);
            }
        }
        const std::string reversed(query.term.rbegin(), query.term.rend());
        if (query.direction != Direction::Inversa)
            passes.push_back(pass(query.term, false, slotOf, shares, tuning));
        if (query.direction != Direction::Directa)
            passes.push_back(pass(reversed, true, slotOf, shares, tuning));
    }

private:
    // Each cell of the anchor in a start's window is a candidate to check (about its share times the window's
    // steps, whatever k); reading them straight from the mask also costs k/64 words per step.
    Pass pass(const std::string& form, bool reverse, const std::array<unsigned char, 256>& slotOf,
              const LetterShares& shares, const SecondaryTuning& tuning) const
    {
        const auto shareAt = [&](int m) { return shares[static_cast<unsigned char>(form[static_cast<size_t>(m)])]; };
        const auto cost = [&](int m) { return m / 64.0 * kWordCost + shareAt(m) * kCandidateCost; };
        Pass p;
        p.letters = form;
        p.reverse = reverse;
        for (int m = 2; m < length; ++m) {
            if (cost(m) < cost(p.anchor))
                p.anchor = m;
        }
        if (tuning.anchorIndex >= 1)
            p.anchor = std::min(tuning.anchorIndex, length - 1);
        p.earlyStarts = tuning.earlyStarts >= 0                                      ? tuning.earlyStarts
                        : rule == SecondaryRule::PrimeraCoincidencia && p.anchor > 1 ? kEarlyStarts
                                                                                     : 0;
        p.startSlot = slotOf[static_cast<unsigned char>(form[0])];
        p.anchorSlot = slotOf[static_cast<unsigned char>(form[static_cast<size_t>(p.anchor)])];
        for (int m = 1; m < length; ++m) {
            if (m != p.anchor)
                p.checks.push_back({m, form[static_cast<size_t>(m)]});
        }
        std::stable_sort(p.checks.begin(), p.checks.end(),
                         [&](const Check& x, const Check& y) { return shareAt(x.index) < shareAt(y.index); });
        for (int j = 0; j < 64; ++j)
            p.residues[static_cast<size_t>(j % p.anchor)] |= uint64_t{1} << j;
        p.wordShift = static_cast<size_t>(64 % p.anchor);
        p.twos = static_cast<unsigned>(std::countr_zero(static_cast<unsigned>(p.anchor)));
        const uint32_t odd = static_cast<uint32_t>(p.anchor) >> p.twos;
        for (int i = 0; i < 5; ++i) // Newton's iteration doubles the correct low bits each time
            p.oddInverse *= 2 - odd * p.oddInverse;
        return p;
    }
};

// Searches one matrix after another, reusing its mask storage.
class MatrixSearcher
{
public:
    explicit MatrixSearcher(const TermPlan& plan) : m_plan(plan), m_byLast(static_cast<unsigned>(plan.length - 1))
    {
        for (const TermPlan::Pass& pass : plan.passes)
            m_byAnchor.emplace_back(static_cast<unsigned>(pass.anchor));
    }

    std::optional<MatrixHit> search(std::string_view matrix, int index)
    {
        // The term must fit at step 1.
        if (static_cast<int>(matrix.size()) < m_plan.length)
            return std::nullopt;
        startMatrix(matrix);
        if (m_plan.rule == SecondaryRule::PrimeraCoincidencia)
            return searchPasses<true>(index);
        return searchPasses<false>(index);
    }

private:
    // One pass over the current matrix: its plan and what the weighing has reached.
    struct PassScan
    {
        const TermPlan::Pass& pass;
        const SmallDivisor& byAnchor;
        BestCandidate& best;
        int index;    // of the matrix
        int relevant; // relevantStep(best), kept up to date
        // The rarest checked letter, tested first: most candidates fail there.
        int quickIndex;
        char quickLetter;
    };

    // The candidates in the loop's order: passes, then start cells, then steps. With `First`, the first one is the
    // occurrence; otherwise each is weighed, skipping those that cannot change the weighing.
    template <bool First> std::optional<MatrixHit> searchPasses(int index)
    {
        BestCandidate best;
        for (size_t p = 0; p < m_plan.passes.size(); ++p) {
            const TermPlan::Pass& pass = m_plan.passes[p];
            // The loop starts the reverse pass with no vertical taken but keeps the limit.
            best.verticalTaken = false;
            PassScan scan{pass,
                          m_byAnchor[p],
                          best,
                          index,
                          relevantStep(best),
                          pass.checks.empty() ? 0 : pass.checks.front().index,
                          pass.checks.empty() ? pass.letters[0] : pass.checks.front().letter};
            if (scanStarts<First>(scan))
                return m_candidate;
        }
        if (best.have)
            return best.hit;
        return std::nullopt;
    }

    // Start cells s (1-based) are the bits s - 1 of the first letter's mask, up to n - (length - 1). Returns true
    // when `First` took a candidate.
    template <bool First> bool scanStarts(PassScan& scan)
    {
        const int n = static_cast<int>(m_matrix.size());
        const int last = m_plan.length - 1;
        m_listed = false;
        int startsSeen = 0;
        for (size_t w = 0; w < m_words && static_cast<int>(64 * w) + 1 + last <= n; ++w) {
            for (uint64_t starts = mask(scan.pass.startSlot, w); starts; starts &= starts - 1) {
                const int s = static_cast<int>(64 * w) + std::countr_zero(starts) + 1;
                if (s + last > n)
                    break;
                const int longest = std::min(kMaximumStep - 1, m_byLast.divide(static_cast<unsigned>(n - s)).quotient);
                const bool taken = startsSeen++ < scan.pass.earlyStarts ? stepsFromMask<First>(scan, s, longest)
                                                                        : stepsFromList<First>(scan, s, longest);
                if (taken)
                    return true;
            }
        }
        return false;
    }

    // The largest step worth looking at from a start whose longest fitting step is `longest`.
    template <bool First> int stepBound(const PassScan& scan, int longest) const
    {
        return First ? longest : std::min(longest, std::max(scan.relevant, kMatrixColumns));
    }

    // The steps of start s read straight from the anchor's mask: the anchor cells a = s + k·t for t = 1..longest
    // are the mask bits b = a - 1 with b ≡ s - 1 (mod k); within word `word` those are the bits
    // j ≡ (s - 1 - 64·word) (mod k).
    template <bool First> bool stepsFromMask(PassScan& scan, int s, int longest)
    {
        const TermPlan::Pass& pass = scan.pass;
        const int k = pass.anchor;
        const int from = s - 1 + k;
        int word = from / 64;
        size_t residue = scan.byAnchor.divide(static_cast<unsigned>(s - 1)).remainder;
        residue =
            (residue + static_cast<size_t>(k) - scan.byAnchor.divide(static_cast<unsigned>(64 * word)).remainder) %
            static_cast<size_t>(k);
        for (; word <= (s - 1 + k * stepBound<First>(scan, longest)) / 64; ++word) {
            const int first = 64 * word;
            uint64_t anchors = mask(pass.anchorSlot, static_cast<size_t>(word)) & pass.residues[residue];
            residue = residue >= pass.wordShift ? residue - pass.wordShift : residue + k - pass.wordShift;
            if (first < from)
                anchors &= ~uint64_t{0} << (from - first);
            for (; anchors; anchors &= anchors - 1) {
                const int t = pass.exactSteps(first + std::countr_zero(anchors) - (s - 1));
                if (t > stepBound<First>(scan, longest))
                    break;
                if (consider<First>(scan, s, t))
                    return true;
            }
        }
        return false;
    }

    // The steps of start s from the anchor cells of the residue of s, as quotients a / k: t = a / k - s / k.
    template <bool First> bool stepsFromList(PassScan& scan, int s, int longest)
    {
        listAnchors(scan.pass, scan.byAnchor);
        const auto [base, residue] = scan.byAnchor.divide(static_cast<unsigned>(s));
        const int* q = m_quotients.data() + m_cursor[residue];
        const int* end = m_quotients.data() + m_classEnd[residue];
        while (q != end && *q <= base)
            ++q;
        m_cursor[residue] = static_cast<int>(q - m_quotients.data());
        for (; q != end; ++q) {
            const int t = *q - base;
            if (t > stepBound<First>(scan, longest))
                break;
            if (consider<First>(scan, s, t))
                return true;
        }
        return false;
    }

    // Weighs (or, with `First`, takes) the candidate (s, t); true when it is the occurrence.
    template <bool First> bool consider(PassScan& scan, int s, int t)
    {
        if (m_matrix[static_cast<size_t>(s - 1 + scan.quickIndex * t)] != scan.quickLetter)
            return false;
        if (!First && t > scan.relevant && t != kMatrixColumns)
            return false;
        if (!matches(scan.pass, s, t) || !Mira_Lineal(s, t, m_plan.length))
            return false;
        m_candidate = {scan.index, scan.pass.reverse, s, t};
        if (First)
            return true;
        weigh(scan.best, m_candidate, m_plan.length, m_plan.band);
        scan.relevant = relevantStep(scan.best);
        return false;
    }

    // Lists the anchor cells of the matrix once per pass, grouped by their residue a % k, as quotients a / k
    // (increasing in each group): group r ends at m_classEnd[r]; m_cursor[r] starts at its first entry.
    void listAnchors(const TermPlan::Pass& pass, const SmallDivisor& byAnchor)
    {
        if (m_listed)
            return;
        m_listed = true;
        const size_t k = static_cast<size_t>(pass.anchor);
        m_quotients.clear();
        if (k == 1) {
            // One group: the cells themselves.
            for (size_t w = 0; w < m_words; ++w) {
                for (uint64_t bits = mask(pass.anchorSlot, w); bits; bits &= bits - 1)
                    m_quotients.push_back(static_cast<int>(64 * w) + std::countr_zero(bits) + 1);
            }
            m_cursor[0] = 0;
            m_classEnd[0] = static_cast<int>(m_quotients.size());
            return;
        }
        std::fill(m_classEnd.begin(), m_classEnd.begin() + static_cast<std::ptrdiff_t>(k), 0);
        m_cells.clear();
        for (size_t w = 0; w < m_words; ++w) {
            for (uint64_t bits = mask(pass.anchorSlot, w); bits; bits &= bits - 1) {
                const unsigned a = static_cast<unsigned>(64 * w) + static_cast<unsigned>(std::countr_zero(bits)) + 1;
                const auto [quotient, residue] = byAnchor.divide(a);
                m_cells.push_back({quotient, static_cast<int>(residue)});
                ++m_classEnd[residue];
            }
        }
        int offset = 0;
        for (size_t r = 0; r < k; ++r) {
            m_cursor[r] = offset;
            offset += m_classEnd[r];
            m_classEnd[r] = m_cursor[r];
        }
        m_quotients.resize(m_cells.size());
        for (const auto& [quotient, residue] : m_cells)
            m_quotients[static_cast<size_t>(m_classEnd[static_cast<size_t>(residue)]++)] = quotient;
    }

    void startMatrix(std::string_view matrix)
    {
        m_matrix = matrix;
        m_words = (matrix.size() + 63) / 64;
        if (m_words > m_stride) {
            m_stride = m_words;
            m_masks.assign(static_cast<size_t>(m_plan.distinct) * m_stride, 0);
            m_stamps.assign(m_masks.size(), 0);
            m_generation = 0;
        }
        if (++m_generation == 0) {
            std::fill(m_stamps.begin(), m_stamps.end(), 0);
            m_generation = 1;
        }
    }

    // Word w of the mask of a letter of the term over the current matrix: bit j for cell 64·w + j + 1.
    uint64_t mask(unsigned char slot, size_t w)
    {
        const size_t at = static_cast<size_t>(slot) * m_stride + w;
        if (m_stamps[at] != m_generation) {
            m_stamps[at] = m_generation;
            const auto* bytes = reinterpret_cast<const unsigned char*>(m_matrix.data()) + 64 * w;
            const size_t left = m_matrix.size() - 64 * w;
            if (left >= 64) {
                m_masks[at] = letterMask64(bytes, m_plan.letters[slot]);
            } else {
                unsigned char tail[64] = {};
                std::copy(bytes, bytes + left, tail);
                m_masks[at] = letterMask64(tail, m_plan.letters[slot]) & ((uint64_t{1} << left) - 1);
            }
        }
        return m_masks[at];
    }

    // Whether the checked letters lie at s + m·t (all inside the matrix).
    bool matches(const TermPlan::Pass& pass, int s, int t) const
    {
        for (const TermPlan::Check& check : pass.checks) {
            if (m_matrix[static_cast<size_t>(s + check.index * t - 1)] != check.letter)
                return false;
        }
        return true;
    }

    const TermPlan& m_plan;
    SmallDivisor m_byLast;
    std::vector<SmallDivisor> m_byAnchor; // per pass
    std::string_view m_matrix;
    size_t m_words = 0;
    // The masks of the letters of the term, `m_stride` words per letter; a word is valid for the current matrix
    // when its stamp is the current generation.
    std::vector<uint64_t> m_masks;
    std::vector<unsigned> m_stamps;
    size_t m_stride = 0;
    unsigned m_generation = 0;
    MatrixHit m_candidate;
    // The anchor cells of the current pass by residue (see listAnchors), once listed.
    bool m_listed = false;
    std::vector<int> m_quotients;
    std::vector<std::pair<int, int>> m_cells; // (quotient, residue) of each anchor cell, while listing
    std::array<int, kMaxScanTermLength> m_classEnd{};
    std::array<int, kMaxScanTermLength> m_cursor{};
};

} // namespace

SecondaryResult secondarySearchTuned(const LineList& matrices, const SecondaryQuery& query, SearchProgress* progress,
                                     const SecondaryTuning& tuning)
{
    if (query.term.size() < 3 || query.term.size() > static_cast<size_t>(kMaxScanTermLength))
        return secondarySearchReference(matrices, query, progress);

    SecondaryResult result;
    if (progress)
        progress->maximum.store(matrices.count(), std::memory_order_relaxed);
    const TermPlan plan(query, sampleShares(matrices), tuning);
    // The loop also reads the empty line after the last matrix; it holds nothing.
    const int lines = matrices.count() + 1;
    const int blockSize = tuning.blockSize > 0 ? tuning.blockSize : kDefaultBlock;
    const int blocks = (lines + blockSize - 1) / blockSize;
    const std::atomic<bool>* cancel = progress ? &progress->cancel : nullptr;

    auto compute = [&](int block, const std::atomic<bool>& stop) -> std::optional<std::vector<MatrixHit>> {
        MatrixSearcher searcher(plan);
        std::vector<MatrixHit> hits;
        const int last = std::min(lines, (block + 1) * blockSize);
        for (int i = block * blockSize; i < last; ++i) {
            if (stop.load(std::memory_order_relaxed) || (cancel && cancel->load(std::memory_order_relaxed)))
                return std::nullopt;
            if (const std::optional<MatrixHit> hit = searcher.search(matrices.line(i), i))
                hits.push_back(*hit);
        }
        return hits;
    };
    const MergeTail tail(progress, tuning.afterBlock);
    auto merge = [&](int block, std::vector<MatrixHit>&& hits) {
        result.capped = tail.keepUpToCap(result.hits, hits, [](const MatrixHit& hit) { return hit; });
        // The loop stops right after the matrix of the 5000th occurrence.
        const int lastSearched =
            result.capped ? result.hits.back().matrixIndex : std::min(lines, (block + 1) * blockSize) - 1;
        return tail.goOn(block + 1, lastSearched + 1, static_cast<long long>(result.hits.size()), result.capped,
                         result.cancelled);
    };
    const int merged =
        mergeBlocksInOrder<std::vector<MatrixHit>>(blocks, searchThreads(tuning.threads), compute, merge);
    result.cancelled = MergeTail::cancelledAtEnd(merged, blocks, result.capped, result.cancelled);
    return result;
}

SecondaryResult secondarySearch(const LineList& matrices, const SecondaryQuery& query, SearchProgress* progress)
{
    return secondarySearchTuned(matrices, query, progress, {});
}

} // namespace zelvor
