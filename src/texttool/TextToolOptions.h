#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zelvor::texttool {

enum class Command
{
    Import, // importar
    Info,   // info
    Help,   // --ayuda
};

enum class SourceFormat
{
    Osis,
    MichiganClaremont,
    Sword,
    Simple,
};

struct ToolOptions
{
    Command command = Command::Help;
    SourceFormat format = SourceFormat::Osis;
    std::string name;                // --nombre
    std::vector<std::string> books;  // --libros, OSIS ids
    bool qere = false;               // --qere
    std::string language;            // --idioma
    std::string source;              // --fuente
    std::string licence;             // --licencia
    std::string attribution;         // --atribucion
    std::string output;              // --salida
    std::vector<std::string> inputs; // the input files, or the SWORD module's name; info: the text file
};

struct ParseResult
{
    std::optional<ToolOptions> options;
    std::string error; // a Spanish message, UTF-8, when options is empty
};

// Parses and checks the arguments (UTF-8, without the program's name): a command, then its options and inputs.
// importar needs --formato, --nombre (valid UTF-8, not empty), --salida and at least one input (sword: exactly
// one module name); --libros takes OSIS ids of the 66 books, each once; --qere only with osis; --idioma one of
// the known languages (he with mc). info takes exactly one file.
ParseResult parseToolArguments(const std::vector<std::string>& arguments);

// What --ayuda prints, made with the manual page from zelvor-texto.usage.
const char* toolUsageText();

} // namespace zelvor::texttool
