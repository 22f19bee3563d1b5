/*
 * Turns zelvor-texto's command line into ToolOptions. Parser walks the arguments once: the command
 * first, then options and inputs in any order, each option consuming its value through value() or
 * textValue(). At the end it runs the command's own checks. Every refusal is a Failure carrying
 * its Spanish message, which parseToolArguments catches and returns as the error, so only the
 * first problem found is reported.
 */
#include "TextToolOptions.h"

#include "cli/ShownText.h"
#include "texts/Alphabets.h"
#include "texts/BookNames.h"
#include "texts/Utf8.h"
#include "texttool/Usage.h"

#include <algorithm>

namespace zelvor::texttool {

namespace {

using cli::shownArgument;

// Thrown by the helpers and by Parser on the first bad argument; caught only in
// parseToolArguments.
struct Failure
{
    std::string message;
};

std::string quoted(const std::string& argument)
{
    return "«" + shownArgument(argument) + "»";
}

// Splits a --libros value on commas and checks each piece as it goes: for "Gen,Exod", Gen ends at
// the comma at 3, start moves to 4, and Exod runs to npos. Each id must be known and appear once,
// and the first bad one throws.
std::vector<std::string> bookList(const std::string& text)
{
    std::vector<std::string> ids;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        const std::string id = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!bookById(id))
            throw Failure{"--libros: " + quoted(id) + " no es el id OSIS de uno de los 66 libros (Gen, Exod, Lev, " +
                          "Num, Deut, ... Rev)."};
        if (std::find(ids.begin(), ids.end(), id) != ids.end())
            throw Failure{"--libros: el libro " + quoted(id) + " está repetido."};
        ids.push_back(id);
        if (comma == std::string::npos)
            return ids;
        start = comma + 1;
    }
}

SourceFormat sourceFormat(const std::string& text)
{
    if (text == "osis")
        return SourceFormat::Osis;
    if (text == "mc")
        return SourceFormat::MichiganClaremont;
    if (text == "sword")
        return SourceFormat::Sword;
    if (text == "simple")
        return SourceFormat::Simple;
    throw Failure{"--formato admite osis, mc, sword o simple, no " + quoted(text) + "."};
}

class Parser
{
public:
    explicit Parser(const std::vector<std::string>& arguments) : m_arguments(arguments) {}

    ToolOptions parse()
    {
        if (m_arguments.empty())
            throw Failure{"Falta la orden: importar o info (--ayuda para ver el uso)."};
        const std::string& command = m_arguments[0];
        // Help is recognized only as the first argument; it returns the default options, whose
        // command is Help, without looking at the rest.
        if (command == "--ayuda" || command == "--help" || command == "-h")
            return m_options;
        if (command == "importar")
            m_options.command = Command::Import;
        else if (command == "info")
            m_options.command = Command::Info;
        else
            throw Failure{"Orden desconocida: " + quoted(command) + " (importar o info)."};
        for (m_next = 1; m_next < m_arguments.size();) {
            const std::string& argument = m_arguments[m_next++];
            // An argument is an option only when it is longer than "--" and begins with it, so
            // "--" itself and "-x" become inputs. Options and inputs may be interleaved, and a
            // repeated option overwrites the earlier value.
            if (argument.size() > 2 && argument.starts_with("--"))
                option(argument);
            else
                m_options.inputs.push_back(argument);
        }
        m_options.command == Command::Import ? checkImport() : checkInfo();
        return m_options;
    }

private:
    // Consumes the next argument as the value whatever it looks like, so "--salida --qere" takes
    // "--qere" as the file name.
    std::string value(const std::string& option)
    {
        if (m_next >= m_arguments.size())
            throw Failure{option + " necesita un valor."};
        return m_arguments[m_next++];
    }

    std::string textValue(const std::string& option)
    {
        std::string text = value(option);
        if (utf8::firstInvalid(text) != std::string::npos)
            throw Failure{option + ": " + quoted(text) + " no es texto UTF-8 válido."};
        return text;
    }

    void option(const std::string& name)
    {
        // info accepts no options at all, so this is checked before the option's name.
        if (m_options.command != Command::Import)
            throw Failure{"info no admite opciones: " + quoted(name) + "."};
        if (name == "--formato") {
            m_options.format = sourceFormat(value(name));
            m_formatGiven = true;
        } else if (name == "--nombre")
            m_options.name = textValue(name);
        else if (name == "--libros")
            m_options.books = bookList(value(name));
        else if (name == "--qere")
            m_options.qere = true;
        else if (name == "--idioma")
            m_options.language = value(name);
        else if (name == "--fuente")
            m_options.source = textValue(name);
        else if (name == "--licencia")
            m_options.licence = textValue(name);
        else if (name == "--atribucion")
            m_options.attribution = textValue(name);
        else if (name == "--salida")
            m_options.output = value(name);
        else
            throw Failure{"Opción desconocida: " + quoted(name) + "."};
    }

    void checkImport() const
    {
        // format has a default, so only this flag tells whether --formato was given.
        if (!m_formatGiven)
            throw Failure{"importar necesita --formato osis|mc|sword|simple."};
        if (m_options.name.empty())
            throw Failure{"importar necesita --nombre con el nombre del texto."};
        if (m_options.output.empty())
            throw Failure{"importar necesita --salida con el fichero que escribir."};
        // The checks run in this order and the first failing one is reported, so an empty --nombre
        // is named before missing inputs.
        if (m_options.inputs.empty())
            throw Failure{m_options.format == SourceFormat::Sword ? "Falta el nombre del módulo SWORD."
                                                                  : "Faltan los ficheros que importar."};
        if (m_options.format == SourceFormat::Sword && m_options.inputs.size() != 1)
            throw Failure{"sword importa un solo módulo."};
        if (m_options.qere && m_options.format != SourceFormat::Osis)
            throw Failure{"--qere solo vale con --formato osis."};
        if (!m_options.language.empty() && !findLanguage(m_options.language))
            throw Failure{"--idioma admite " + std::string(knownLanguageCodes()) + ", no " +
                          quoted(m_options.language) + "."};
        if (m_options.format == SourceFormat::MichiganClaremont && !m_options.language.empty() &&
            m_options.language != "he")
            throw Failure{"mc es hebreo: --idioma solo puede ser he."};
    }

    void checkInfo() const
    {
        if (m_options.inputs.size() != 1)
            throw Failure{"info necesita exactamente un fichero de texto."};
    }

    // Held by reference, not copied: the Parser must not outlive the vector it was built from, as
    // holds in parseToolArguments, where it is a temporary.
    const std::vector<std::string>& m_arguments;
    size_t m_next = 0;
    ToolOptions m_options;
    bool m_formatGiven = false;
};

} // namespace

ParseResult parseToolArguments(const std::vector<std::string>& arguments)
{
    try {
        return {Parser(arguments).parse(), {}};
    } catch (const Failure& failure) {
        return {std::nullopt, failure.message};
    }
}

const char* toolUsageText()
{
    return kZelvorTextoUsage;
}

} // namespace zelvor::texttool
