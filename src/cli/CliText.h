#pragma once

// The text zelvor-cli searches when --texto names one: a text of the catalogue (the corpus file's, the shipped ones
// in Datos/Textos beside the program, the user's own in the data folder), found by its name or its file's name, or
// a text file named by its path.

#include "engine/Text.h"

#include <filesystem>
#include <memory>
#include <string>

namespace zelvor::cli {

struct ChosenText
{
    std::shared_ptr<const Text> text; // the text loaded; null for the corpus file (or a failure)
    std::string name;                 // its name (UTF-8), for messages
    std::string error;                // a Spanish message (UTF-8) when no text could be had
};

// The text `wanted` names: first the catalogue's text of that name or file name (listTexts, findText), else the text
// file at that path, read and checked whole (loadTextFile). Failure: `error` says that no text goes by that name
// (listing those that do), or why the file cannot be read.
ChosenText chooseText(const std::string& wanted, const std::filesystem::path& programFolder);

} // namespace zelvor::cli
