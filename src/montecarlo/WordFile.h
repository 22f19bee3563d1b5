#pragma once

// The word file: the corpus cut into verse markers and words, shipped as Datos/Palabras.Toh beside the program
// (made by tools/make_corpus.py together with Datos/Biblia.Toh). The word control needs it, since word boundaries
// cannot be recovered from the strand.

#include <filesystem>
#include <optional>
#include <string>

namespace zelvor {

// `programFolder`/Datos/Palabras.Toh.
std::filesystem::path wordFilePath(const std::filesystem::path& programFolder);

// The whole file as bytes, or nothing when it is missing or cannot be read.
std::optional<std::string> readWordFile(const std::filesystem::path& file);

} // namespace zelvor
