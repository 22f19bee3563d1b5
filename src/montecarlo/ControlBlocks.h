#pragma once

// The pieces that the word and verse controls move about whole. A piece is a run of consecutive strand bytes, and
// the pieces of a strand, in strand order, put together give the strand back exactly.

#include "engine/Text.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace zelvor {

struct Block
{
    uint32_t offset = 0; // 0-based index of the first byte in the strand
    uint32_t length = 0; // at least 1
    bool operator==(const Block&) const = default;
};

// The verses of a strand: a block starts at every verse marker and runs to the next one. Markers are found in the
// strand itself: every digit run is read as 4-digit markers from its first digit (a run of 8 is two markers in a
// row, the first verse empty); a run whose length is not a multiple of 4 ends with a short marker. Bytes before the
// first digit, if the strand does not begin with a marker, form a block of their own. Empty for an empty strand.
std::vector<Block> verseBlocks(std::string_view strand);

// The words of a strand, taken from the text of a word file: its pieces are separated by blanks, tabs and line
// breaks, and put together they must give `strand` exactly (the shipped Datos/Palabras.Toh has each verse marker
// and each word of the verse text as a piece).
struct WordBlocks
{
    bool matches = false;
    std::vector<Block> blocks; // in strand order; empty when the file does not match
    // When it does not match: the 1-based strand position where the file's text first differs from the strand
    // (N + 1 when the file holds more than the strand).
    long long firstDifference = 0;
};
WordBlocks wordBlocks(std::string_view strand, std::string_view wordFileText);

// The verses of a text, from its verse index: one block per verse that holds letters.
std::vector<Block> verseBlocks(const Text& text);

// The words of a text, from its word boundaries: one block from each word's first letter to the next word's.
std::vector<Block> wordBlocks(const Text& text);

} // namespace zelvor
