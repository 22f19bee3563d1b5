#pragma once

#include "engine/Text.h"

#include <string>

namespace zelvor {

enum class TextStatus
{
    Ok,
    Refused, // the file or the input is damaged, foreign or malformed; the message says what and where
    Failed,  // a program the import needs could not run, or failed
};

// A text read from a file or imported from a source, or why there is none.
struct TextOutcome
{
    TextStatus status = TextStatus::Ok;
    std::string message; // Spanish, UTF-8, without a final stop; empty when Ok
    Text text;           // the whole text when Ok, empty otherwise: never half a text

    bool ok() const { return status == TextStatus::Ok; }
};

inline TextOutcome refusedText(std::string message)
{
    return {TextStatus::Refused, std::move(message), {}};
}

} // namespace zelvor
