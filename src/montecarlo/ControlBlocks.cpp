/*
 * Cuts a strand into blocks of consecutive bytes for the word and verse controls. Verse blocks
 * come either from the digit runs of the strand or from a Text's verse index. Word blocks come
 * either from matching a word file's pieces byte by byte against the strand or from a Text's word
 * starts. Every block passes through appendBlock, which requires it to be non-empty and stores its
 * offset and length as 32-bit values.
 */
#include "ControlBlocks.h"

#include <cassert>

namespace zelvor {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// 0-based starts of the markers: every fourth digit of a digit run, from its first.
std::vector<size_t> markerStarts(std::string_view strand)
{
    std::vector<size_t> starts;
    size_t i = 0;
    while (i < strand.size()) {
        if (!isDigit(strand[i])) {
            ++i;
            continue;
        }
        const size_t runStart = i;
        while (i < strand.size() && isDigit(strand[i]))
            ++i;
        // A digit run of 10 starting at 5 gives markers at 5, 9 and 13, the last one holding only
        // two digits.
        for (size_t marker = runStart; marker < i; marker += 4)
            starts.push_back(marker);
    }
    return starts;
}

WordBlocks differsAt(size_t position)
{
    WordBlocks result;
    // The position is stored 1-based: a difference at index 2 is reported as 3.
    result.firstDifference = static_cast<long long>(position) + 1;
    return result;
}

void appendBlock(std::vector<Block>& blocks, size_t from, size_t to)
{
    // An empty block breaks the rule that every block holds at least one byte.
    assert(from < to);
    blocks.push_back({static_cast<uint32_t>(from), static_cast<uint32_t>(to - from)});
}

} // namespace

std::vector<Block> verseBlocks(std::string_view strand)
{
    std::vector<size_t> starts = markerStarts(strand);
    // When the strand does not start with a marker, a start at 0 is added so that the leading
    // bytes form a block. For "ab0001cd" the starts are [2], which become [0, 2], giving the
    // blocks {0,2} and {2,6}.
    if (!strand.empty() && (starts.empty() || starts.front() != 0))
        starts.insert(starts.begin(), 0);
    std::vector<Block> blocks;
    blocks.reserve(starts.size());
    for (size_t i = 0; i < starts.size(); ++i)
        appendBlock(blocks, starts[i], i + 1 < starts.size() ? starts[i + 1] : strand.size());
    return blocks;
}

WordBlocks wordBlocks(std::string_view strand, std::string_view wordFileText)
{
    WordBlocks result;
    size_t position = 0; // in the strand
    size_t i = 0;        // in the file
    while (i < wordFileText.size()) {
        if (isSeparator(wordFileText[i])) {
            ++i;
            continue;
        }
        const size_t pieceStart = position;
        for (; i < wordFileText.size() && !isSeparator(wordFileText[i]); ++i, ++position) {
            // A byte that differs, or a file that runs past the end of the strand, stops the match
            // there. For strand "abc" and file "ab d", 'd' meets 'c' at index 2, giving
            // firstDifference 3.
            if (position >= strand.size() || strand[position] != wordFileText[i])
                return differsAt(position);
        }
        appendBlock(result.blocks, pieceStart, position);
    }
    // When the file ends before the strand does, the first strand byte left uncovered is reported.
    if (position != strand.size())
        return differsAt(position);
    result.matches = true;
    return result;
}

std::vector<Block> verseBlocks(const Text& text)
{
    std::vector<Block> blocks;
    blocks.reserve(text.verses.size());
    for (const TextVerse& verse : text.verses) {
        // Verses that hold no letters make no block.
        if (verse.length > 0)
            appendBlock(blocks, static_cast<size_t>(verse.start), static_cast<size_t>(verse.start + verse.length));
    }
    return blocks;
}

std::vector<Block> wordBlocks(const Text& text)
{
    std::vector<Block> blocks;
    blocks.reserve(text.wordStarts.size());
    for (size_t i = 0; i < text.wordStarts.size(); ++i) {
        // The last word runs to the end of the letters.
        const size_t end =
            i + 1 < text.wordStarts.size() ? static_cast<size_t>(text.wordStarts[i + 1]) : text.letters.size();
        appendBlock(blocks, static_cast<size_t>(text.wordStarts[i]), end);
    }
    return blocks;
}

} // namespace zelvor
