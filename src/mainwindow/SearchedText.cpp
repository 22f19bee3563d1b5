/*
 * Builds a Spanish-alphabet text from the model's strand: it keeps the letters, skips the digits
 * and gives up on any other byte.
 */
#include "SearchedText.h"

#include "texts/Alphabets.h"

std::optional<zelvor::Text> searchedText(const zelvor::SearchModel& model)
{
    zelvor::Text text;
    text.about.name = "Texto de la búsqueda";
    text.about.language = "es";
    text.alphabet = zelvor::spanishAlphabet();
    const std::string& strand = model.strand().text();
    text.letters.reserve(strand.size());
    for (char byte : strand) {
        if (text.alphabet.indexOfByte(byte) >= 0)
            text.letters += byte;
        else if (byte < '0' || byte > '9')
            return std::nullopt;
    }
    // A strand of digits alone, or an empty one, yields nothing.
    if (text.letters.empty())
        return std::nullopt;
    return text;
}
