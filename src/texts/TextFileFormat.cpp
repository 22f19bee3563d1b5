/*
 * Computes the hexadecimal SHA-256 of a text's strand and turns one strand byte into its UTF-8
 * character.
 */
#include "TextFileFormat.h"

#include "platform/Sha256.h"
#include "texts/Utf8.h"

namespace zelvor {

std::string textDigest(const Text& text)
{
    return sha256Hex(text.letters);
}

std::string byteAsCharacter(char byte)
{
    std::string character;
    utf8::append(character, static_cast<unsigned char>(byte));
    return character;
}

} // namespace zelvor
