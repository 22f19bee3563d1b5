#pragma once

#include "engine/Text.h"

#include <optional>
#include <span>
#include <string_view>

namespace zelvor {

// The 66 books of the Bible in their canonical order (Genesis to Revelation), each with its OSIS id and its
// Spanish name (UTF-8, every character in Windows-1252 so that location lines can show it).
std::span<const TextBook> bibleBooks();

// The book whose OSIS id is `id` ("Gen", "1Sam", ...; exact), or nothing.
std::optional<TextBook> bookById(std::string_view id);

// The book whose OSIS id or Spanish name is `name`, letter case aside ("gen", "Génesis", "GÉNESIS" is not: only
// ASCII letters change case), or nothing.
std::optional<TextBook> bookByName(std::string_view name);

// The five books of the Torah, in order.
inline constexpr std::string_view kTorahBookIds[] = {"Gen", "Exod", "Lev", "Num", "Deut"};

} // namespace zelvor
