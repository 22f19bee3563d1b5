#pragma once

#include "engine/Strand.h"
#include "montecarlo/ControlBlocks.h"
#include "montecarlo/ControlKind.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvor {

struct ControlSetup;

// The real strand and the items one control shuffles, made once and then shared, read-only, by every run and
// every thread.
class ControlSource
{
public:
    // Bytes readable past the end of the strand, so that blocks can be copied in whole 16-byte chunks.
    static constexpr size_t kPadding = 16;

    ControlKind kind() const { return m_kind; }
    // The real strand, N bytes.
    std::string_view strand() const { return {m_strand.data(), m_length}; }
    // The blocks in strand order; empty for "letras", whose items are the single bytes.
    const std::vector<Block>& blocks() const { return m_blocks; }
    // How many items a run shuffles: N for "letras", the number of blocks otherwise.
    size_t itemCount() const { return m_kind == ControlKind::Letras ? m_length : m_blocks.size(); }

private:
    ControlSource(ControlKind kind, std::string_view strand, std::vector<Block> blocks);
    friend ControlSetup prepareControl(std::string_view, ControlKind, std::optional<std::string_view>);
    friend ControlSetup prepareControl(const Strand&, ControlKind, std::optional<std::string_view>);

    ControlKind m_kind;
    size_t m_length;
    std::string m_strand; // the N bytes, then kPadding zero bytes
    std::vector<Block> m_blocks;
};

enum class ControlSetupStatus
{
    Ready,
    EmptyStrand,     // there is nothing to rearrange
    WordFileMissing, // "palabras" without a word file
    WordFileDiffers, // "palabras" with a word file made for another strand
};

struct ControlSetup
{
    ControlSetupStatus status = ControlSetupStatus::EmptyStrand;
    std::string message;                 // for the user, Spanish, Windows-1252; empty when ready
    std::optional<ControlSource> source; // set when ready
};

// Prepares control `kind` of `strand` (copied: the source does not depend on the caller's text afterwards).
//
// "letras" and "versiculos" work on any non-empty strand: the verses are found from the strand's own markers
// (verseBlocks). "palabras" needs `wordFileText`, the text of a word file (readWordFile) that gives this very strand
// when its pieces are put together; a loaded strand that differs from the shipped corpus by a single byte has no
// word control, since its word boundaries cannot be known. Failure: the status says why, with a message, and there
// is no source.
ControlSetup prepareControl(std::string_view strand, ControlKind kind,
                            std::optional<std::string_view> wordFileText = std::nullopt);

// Prepares control `kind` of the strand searched: a text's own verses and words (from its verse index and word
// boundaries; no word file is needed), or the corpus file's as above.
ControlSetup prepareControl(const Strand& strand, ControlKind kind,
                            std::optional<std::string_view> wordFileText = std::nullopt);

} // namespace zelvor
