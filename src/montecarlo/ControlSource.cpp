/*
 * Builds the read-only source that every control run shares. It checks the strand, finds the
 * blocks that a control of the given kind shuffles, and copies the strand into a zero-padded
 * buffer. The text overload finds verses from the strand's markers, and words from a word file
 * whose pieces must rebuild the strand. The Strand overload uses its Text's verse index and word
 * boundaries when it has one, and otherwise falls back to the text overload. Each failure returns
 * a status and a Spanish message, with no source.
 */
#include "ControlSource.h"

#include <cassert>
#include <limits>
#include <utility>

namespace zelvor {

namespace {

ControlSetup failure(ControlSetupStatus status, std::string message)
{
    ControlSetup setup;
    setup.status = status;
    setup.message = std::move(message);
    return setup;
}

} // namespace

ControlSource::ControlSource(ControlKind kind, std::string_view strand, std::vector<Block> blocks)
    : m_kind(kind), m_length(strand.size()), m_strand(strand.size() + kPadding, '\0'), m_blocks(std::move(blocks))
{
    // The buffer was made N + kPadding zero bytes long, so after this copy the padding stays zero
    // and a chunked block copy that reads past the last byte stays inside it.
    m_strand.replace(0, strand.size(), strand);
}

ControlSetup prepareControl(std::string_view strand, ControlKind kind, std::optional<std::string_view> wordFileText)
{
    // The strand size must fit in 32 bits; this is checked only in builds without NDEBUG.
    assert(strand.size() < std::numeric_limits<uint32_t>::max());
    if (strand.empty())
        return failure(ControlSetupStatus::EmptyStrand, "El texto cargado est\xE1 vac\xEDo: no hay nada que barajar.");
    std::vector<Block> blocks;
    // For "letras" the blocks stay empty, since its items are the single bytes.
    if (kind == ControlKind::Versiculos)
        blocks = verseBlocks(strand);
    if (kind == ControlKind::Palabras) {
        if (!wordFileText)
            return failure(ControlSetupStatus::WordFileMissing,
                           "Falta el Fichero * Palabras.Toh *: sin \xE9l no se pueden barajar las palabras.");
        WordBlocks words = wordBlocks(strand, *wordFileText);
        // The message reports the first position where the word file and the strand differ.
        if (!words.matches)
            return failure(ControlSetupStatus::WordFileDiffers,
                           "El Fichero * Palabras.Toh * no corresponde al texto cargado (difiere en la posici\xF3n " +
                               std::to_string(words.firstDifference) + "): no se pueden barajar las palabras.");
        blocks = std::move(words.blocks);
    }
    ControlSetup setup;
    setup.status = ControlSetupStatus::Ready;
    setup.source = ControlSource(kind, strand, std::move(blocks));
    return setup;
}

ControlSetup prepareControl(const Strand& strand, ControlKind kind, std::optional<std::string_view> wordFileText)
{
    const Text* text = strand.source();
    // A strand with no Text behind it is handled as plain bytes, so "palabras" then needs
    // wordFileText.
    if (!text)
        return prepareControl(std::string_view(strand.text()), kind, wordFileText);
    if (strand.text().empty())
        return failure(ControlSetupStatus::EmptyStrand, "El texto cargado est\xE1 vac\xEDo: no hay nada que barajar.");
    std::vector<Block> blocks;
    if (kind == ControlKind::Versiculos)
        blocks = verseBlocks(*text);
    else if (kind == ControlKind::Palabras)
        blocks = wordBlocks(*text);
    ControlSetup setup;
    setup.status = ControlSetupStatus::Ready;
    setup.source = ControlSource(kind, strand.text(), std::move(blocks));
    return setup;
}

} // namespace zelvor
