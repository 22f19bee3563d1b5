#include "TextCatalogue.h"

#include "texts/TextFileFormat.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>

namespace zelvor {

namespace fs = std::filesystem;

namespace {

// A header holds the alphabet and the books: a whole Bible's stays well under this.
constexpr std::size_t kHeaderMaxBytes = 1 << 20;

// What the catalogue reads of a text file's header.
struct Header
{
    std::string name;
    std::string language;
};

// The Torah's own language, whose texts come first in each group.
constexpr std::string_view kOriginalLanguage = "he";

// The name and language in a text file's header, or why the file is no text file.
std::optional<Header> readHeader(const fs::path& file, std::string& problem)
{
    std::ifstream in(file, std::ios::binary);
    std::string header;
    if (!in || !std::getline(in, header) || header.size() > kHeaderMaxBytes) {
        problem = "no se puede leer su primera línea";
        return std::nullopt;
    }
    const nlohmann::json parsed = nlohmann::json::parse(header, nullptr, false);
    if (!parsed.is_object() || parsed.value("formato", "") != kTextFileFormatName || !parsed.contains("nombre") ||
        !parsed["nombre"].is_string() || parsed["nombre"].get<std::string>().empty()) {
        problem = "no es un fichero de texto de Zelvor";
        return std::nullopt;
    }
    const auto language = parsed.find("idioma");
    return Header{parsed["nombre"].get<std::string>(),
                  language != parsed.end() && language->is_string() ? language->get<std::string>() : ""};
}

std::vector<fs::path> textFiles(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error))
        return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == kTextFileExtension && entry.is_regular_file(error))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The folder's texts by file name, those in Hebrew first: the Hebrew Torah right after the corpus file's.
void addFolder(TextCatalogue& catalogue, const fs::path& folder, bool userTexts)
{
    std::vector<TextChoice> original;
    std::vector<TextChoice> others;
    for (const fs::path& file : textFiles(folder)) {
        std::string problem;
        if (std::optional<Header> header = readHeader(file, problem))
            (header->language == kOriginalLanguage ? original : others)
                .push_back({std::move(header->name), file, userTexts});
        else
            catalogue.skipped.emplace_back(file, problem);
    }
    catalogue.texts.insert(catalogue.texts.end(), original.begin(), original.end());
    catalogue.texts.insert(catalogue.texts.end(), others.begin(), others.end());
}

// ASCII letters in lower case: names are compared so.
std::string folded(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

TextCatalogue listTexts(const fs::path& programFolder, const fs::path& userFolder)
{
    TextCatalogue catalogue;
    catalogue.texts.push_back({std::string(kCorpusTextName), {}, false});
    addFolder(catalogue, programFolder / "Datos" / "Textos", false);
    addFolder(catalogue, userFolder, true);
    return catalogue;
}

std::optional<TextChoice> findText(const TextCatalogue& catalogue, std::string_view name)
{
    const std::string wanted = folded(name);
    for (const TextChoice& text : catalogue.texts) {
        const bool byFile = !text.file.empty() && (folded(text.file.filename().string()) == wanted ||
                                                   folded(text.file.stem().string()) == wanted);
        if (folded(text.name) == wanted || byFile)
            return text;
    }
    return std::nullopt;
}

} // namespace zelvor
