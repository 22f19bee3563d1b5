/*
 * Runs zelvor-texto. run parses the arguments and dispatches to help, runImport or runInfo.
 * Failures inside those are thrown as Stop with a Spanish message, which run catches and turns
 * into exit code 2. runImport reads the inputs, passes them with ImportOptions built from the
 * parsed options to the chosen format's importer, and saves the text file only after the import
 * succeeded. runTextTool wraps it all so that memory exhaustion and other standard exceptions also
 * end in a message and code 2.
 */
#include "TextToolRun.h"

#include "cli/ShownText.h"
#include "files/TextFile.h"
#include "texts/MichiganClaremontImport.h"
#include "texts/OsisImport.h"
#include "texts/SimpleImport.h"
#include "texts/SwordImport.h"
#include "texts/TextFiles.h"
#include "texttool/TextInfo.h"
#include "texttool/TextToolOptions.h"

#include <exception>
#include <new>

namespace zelvor::texttool {

namespace {

// "1 libro", "5 libros".
std::string counted(size_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

using cli::shownArgument;

// The largest input read: the engine's bound on a strand.
constexpr std::uintmax_t kMaxInputBytes = std::uintmax_t{256} << 20;

struct Stop
{
    std::string message;
};

std::string quoted(const std::string& argument)
{
    return "«" + shownArgument(argument) + "»";
}

// Reads every input before any import begins, so an unreadable file stops the run with nothing
// imported; each file keeps its name as shownArgument shows it.
std::vector<SourceFile> readInputs(const std::vector<std::string>& names)
{
    std::vector<SourceFile> files;
    for (const std::string& name : names) {
        ReadResult read = readFile(name, kMaxInputBytes);
        if (!read.result.ok())
            throw Stop{"No se puede leer " + quoted(name) + ": " + read.result.message + "."};
        files.push_back({shownArgument(name), std::move(read.bytes)});
    }
    return files;
}

std::string defaultSource(const ToolOptions& options)
{
    switch (options.format) {
    case SourceFormat::Osis:
        return options.qere ? "OSIS, formas leídas (qere)" : "OSIS, formas escritas (ketiv)";
    case SourceFormat::MichiganClaremont:
        return "transliteración Michigan-Claremont";
    case SourceFormat::Sword:
        // checkImport ensures exactly one input for sword, so front() is the module's name.
        return "módulo SWORD " + options.inputs.front();
    case SourceFormat::Simple:
        break;
    }
    return "texto simple";
}

ImportOptions importOptions(const ToolOptions& options, std::ostream& err)
{
    // The progress callback captures err by reference, so the returned ImportOptions must not be
    // used once err is gone. Each progress line is prefixed with the program's name and ends with
    // an ellipsis.
    ImportOptions import;
    import.about.name = options.name;
    import.about.source = options.source.empty() ? defaultSource(options) : options.source;
    import.about.licence = options.licence;
    import.about.attribution = options.attribution;
    import.books = options.books;
    import.qere = options.qere;
    import.language = options.language;
    import.progress = [&err](const std::string& line) { err << "zelvor-texto: " << line << "\u2026" << std::endl;
};
return import;
} // namespace

TextOutcome importText(const ToolOptions& options, std::ostream& err)
{
    const ImportOptions import = importOptions(options, err);
    switch (options.format) {
    case SourceFormat::Osis:
        return importOsis(readInputs(options.inputs), import);
    case SourceFormat::MichiganClaremont:
        return importMichiganClaremont(readInputs(options.inputs), import);
    case SourceFormat::Sword:
        // A SWORD module is given by name, not read from files, so the name goes straight to its
        // importer.
        return importSword(options.inputs.front(), import);
    case SourceFormat::Simple:
        break;
    }
    return importSimple(readInputs(options.inputs), import);
}

void runImport(const ToolOptions& options, std::ostream& err)
{
    const TextOutcome outcome = importText(options, err);
    if (!outcome.ok())
        throw Stop{"No se puede importar el texto: " + shownArgument(outcome.message) + "."};
    // Reached only after a successful import, so a failed import writes nothing.
    const FileResult written = saveTextFile(options.output, outcome.text);
    if (!written.ok())
        throw Stop{"No se puede escribir " + quoted(options.output) + ": " + written.message + "."};
    err << "zelvor-texto: escrito " << quoted(options.output) << ": " << outcome.text.letters.size() << " letras, "
        << counted(outcome.text.books.size(), "libro", "libros") << ", "
        << counted(outcome.text.verses.size(), "versículo", "versículos") << ".\n";
}

void runInfo(const ToolOptions& options, std::ostream& out)
{
    const TextOutcome outcome = loadTextFile(options.inputs.front());
    if (!outcome.ok())
        throw Stop{shownArgument(outcome.message) + "."};
    out << textInfoJson(outcome.text) << '\n';
}

int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    const ParseResult parsed = parseToolArguments(arguments);
    if (!parsed.options) {
        err << "zelvor-texto: " << parsed.error << '\n';
        // Argument errors exit with 2 before any command runs.
        return 2;
    }
    const ToolOptions& options = *parsed.options;
    try {
        switch (options.command) {
        case Command::Help:
            out << toolUsageText();
            break;
        case Command::Import:
            runImport(options, err);
            break;
        case Command::Info:
            runInfo(options, out);
            break;
        }
    } catch (const Stop& stop) {
        err << "zelvor-texto: " << stop.message << '\n';
        return 2;
    }
    return 0;
}

} // namespace zelvor::texttool

int runTextTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    try {
        return run(arguments, out, err);
    } catch (const std::bad_alloc&) {
        err << "zelvor-texto: no hay memoria suficiente para esta ejecución.\n";
    } catch (const std::exception& exception) {
        err << "zelvor-texto: error inesperado: " << shownArgument(exception.what()) << '\n';
    }
    return 2;
}

} // namespace zelvor::texttool
