#pragma once

#include "engine/Text.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelvor {

// A text the user can choose to search.
struct TextChoice
{
    std::string name;           // UTF-8: the text's own name ("nombre" of its file), or kCorpusTextName
    std::filesystem::path file; // its text file; empty for the corpus file
    bool userText = false;      // one of the user's own texts (rather than one shipped with the program)

    bool corpusFile() const { return file.empty(); }
    bool operator==(const TextChoice&) const = default;
};

struct TextCatalogue
{
    // The corpus file's text first, then the shipped texts, then the user's; in each group the texts in Hebrew (the
    // Torah's own language) first, then the others, each by file name.
    std::vector<TextChoice> texts;
    // Files of the folders that are no text files of this program, with why (Spanish), left out of `texts`.
    std::vector<std::pair<std::filesystem::path, std::string>> skipped;
};

// The texts to choose from: the corpus file's; those shipped in `programFolder`/Datos/Textos; the user's own in
// `userFolder` (platform/DataFolder.h: userTextsFolder()). Only each file's first line (its header) is read here,
// so a text is fully checked when it is loaded. A missing folder holds no texts.
TextCatalogue listTexts(const std::filesystem::path& programFolder, const std::filesystem::path& userFolder);

// The catalogue's text named `name` (its name, letters' case aside, or its file's name with or without ".ztx"), or
// nothing.
std::optional<TextChoice> findText(const TextCatalogue& catalogue, std::string_view name);

} // namespace zelvor
