#pragma once

#include "platform/Process.h"
#include "texts/Import.h"
#include "texts/LetterTable.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvor {

// Runs diatheke with an argument vector and gives what it did (runProcess by default; tests give their own).
using DiathekeRunner = std::function<ProcessResult(const std::vector<std::string>& arguments)>;

// Whether `module` is a plain SWORD module name: 1 to 64 ASCII letters, digits and underscores, starting with a
// letter. Nothing else ever reaches diatheke's arguments.
bool isPlainModuleName(std::string_view module);

// The argument vector that asks diatheke for one whole book of `module` as plain UTF-8 text.
std::vector<std::string> diathekeArguments(const std::string& module, const std::string& bookId);

// Reads diatheke's plain output for one book ("Genesis 1:1: In the beginning ...", lines that do not start a verse
// continuing the verse before, and the closing "(MODULE)" line) into `book`'s verses: markup (<...> tags and
// \nd-like markers) removed, white space collapsed for the readable text, words read through `table`. An empty
// verse stays, empty. Returns an empty string, or the Spanish reason (with the output's line) for a malformed
// output or a letter the alphabet lacks. Output holding nothing but the closing line leaves `book` without verses.
std::string readDiathekeBook(std::string_view output, const std::string& module, const LetterTable& table,
                             ParsedBook& book);

// Imports SWORD module `module` through diatheke: `options.books` (all 66 by default, skipping those the module
// lacks), one diatheke run per book. The language is `options.language`, or else the one the module name starts
// with (eng, spa, heb). Refused for a module name that is not plain, an unknown language, a module that gives no
// text, a book asked for that it lacks, or malformed output; Failed when diatheke cannot run or fails.
TextOutcome importSword(const std::string& module, const ImportOptions& options, const DiathekeRunner& runner = {});

} // namespace zelvor
