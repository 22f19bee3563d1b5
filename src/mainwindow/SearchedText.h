#pragma once

#include "engine/SearchModel.h"
#include "engine/Text.h"

#include <optional>

// The text the run searched, for the windows that read a text through its alphabet (the word-pair experiment). The
// model holds a strand of the Spanish alphabet: its letters a..z and ñ, with the verse markers (digits) between them.
// The text is those letters, the markers left out. Nothing when the strand holds any other character or no letter
// at all: it is then no text of an alphabet the program knows.
std::optional<zelvor::Text> searchedText(const zelvor::SearchModel& model);
