/*
 * Filters entry keys and turns typed terms into search forms, in two families. One works on the
 * fixed 27-letter Windows-1252 alphabet plus digits, and the other goes through a text's Alphabet.
 * A transformation works on a letter's 0-based alphabet index: it mirrors it, steps to the next or
 * previous letter with wrap-round, or drops vowels. Digits get the matching treatment in the fixed
 * family only. Campo_Repetido compares forms after normalising both sides.
 */
#include "Transform.h"

#include "engine/Formats.h"

#include <algorithm>
#include <array>

namespace zelvor {

namespace {

// The 27-letter alphabet the letter transformations walk through; ñ is letter 15.
constexpr std::array<char, 27> kAlphabet = {'a',   'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n',
                                            kEnye, 'o', 'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z'};

// 0-based alphabet index of an upper-case entry letter, or -1.
int letterIndex(char upper)
{
    // ñ sits between n and o, so letters from O on shift up by one: 'O' gives 15 and 'Z' gives 26.
    if (upper == kEnyeUpper)
        return 14;
    if (upper >= 'A' && upper <= 'N')
        return upper - 'A';
    if (upper >= 'O' && upper <= 'Z')
        return upper - 'A' + 1;
    return -1;
}

bool isVowel(char upper)
{
    return upper == 'A' || upper == 'E' || upper == 'I' || upper == 'O' || upper == 'U';
}

// The image of one entry character under a non-Normal type; empty when it appends nothing.
std::string transformed(char c, TermType type)
{
    const int letter = letterIndex(c);
    // Digits are handled before the letter test, since letterIndex gives them -1. A - Z and B - A
    // both mirror a digit (3 gives 6), and A - B steps with wrap-round (9 gives 0).
    if (c >= '0' && c <= '9') {
        const int digit = c - '0';
        switch (type) {
        case TermType::AZ:
        case TermType::BA:
            return std::string(1, static_cast<char>('0' + 9 - digit));
        case TermType::AB:
            return std::string(1, static_cast<char>('0' + (digit + 1) % 10));
        default:
            return std::string(1, c);
        }
    }
    if (letter < 0)
        return {};
    switch (type) {
    case TermType::AZ:
        // Mirror about the middle: 'A' (0) gives kAlphabet[26], 'z'; 'Ñ' (14) gives index 12, 'm'.
        return std::string(1, kAlphabet[static_cast<size_t>(26 - letter)]);
    case TermType::AB:
        // Wraps at 27: 'Z' (26) gives index 0, 'a'; below, B - A sends 'A' (0) to index 26, 'z'.
        return std::string(1, kAlphabet[static_cast<size_t>((letter + 1) % 27)]);
    case TermType::BA:
        return std::string(1, kAlphabet[static_cast<size_t>((letter + 26) % 27)]);
    case TermType::SinVoc:
        // Only A, E, I, O and U are dropped; Ñ and Y are kept.
        return isVowel(c) ? std::string() : std::string(1, kAlphabet[static_cast<size_t>(letter)]);
    case TermType::Normal:
        break;
    }
    // Normal keeps the letter in lower case, by its alphabet index.
    return std::string(1, kAlphabet[static_cast<size_t>(letter)]);
}

// Cut to 20, a..z upper-cased, trimmed: the form as the repeated-form check compares it.
std::string comparable(std::string_view form)
{
    // The cut comes before the trim, so only the first 20 characters take part in the comparison.
    std::string out(form.substr(0, 20));
    for (char& c : out) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return trimmed(out);
}

} // namespace

char acceptedEntryKey(char key)
{
    if (key >= 'a' && key <= 'z')
        return static_cast<char>(key - 'a' + 'A');
    if (key == kEnye || key == kEnyeUpper)
        return kEnyeUpper;
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        return key;
    return '\0';
}

bool isEntryText(std::string_view typed)
{
    // A discarded key gives '\0', which must not pass for a NUL byte either.
    for (char c : typed) {
        // A lower-case letter fails too, because the filter upper-cases it; entry text is
        // capitals, Ñ and digits only.
        if (c == kEnye || c == '\0' || acceptedEntryKey(c) != c)
            return false;
    }
    return true;
}

bool isFormText(std::string_view form)
{
    for (char c : form) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == kEnye))
            return false;
    }
    return true;
}

std::string lowerCase(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        // 'A'..'Z' and bytes 0xC0..0xDE move up by 0x20, so 'Ñ' (0xD1) becomes kEnye (0xF1); 0xD7,
        // the multiplication sign of Windows-1252, is left as it is.
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7))
            c = static_cast<char>(byte + 0x20);
    }
    return out;
}

std::string Crea_Tipo(std::string_view typed, TermType type)
{
    // Normal lower-cases the whole text, keeping even characters the other types drop.
    if (type == TermType::Normal)
        return lowerCase(typed);
    std::string form;
    for (char c : typed)
        form += transformed(c, type);
    return form;
}

bool Campo_Repetido(std::string_view display, const std::vector<std::string>& searchedForms)
{
    const std::string current = comparable(display);
    if (current.empty())
        return false;
    for (const std::string& form : searchedForms) {
        if (comparable(form) == current)
            return true;
    }
    return false;
}

char acceptedEntryKey(std::string_view character, const Alphabet& alphabet)
{
    // A single a..z is tried as its capital first, and only when that capital is a key; otherwise
    // the character is looked up as a key, glyph or fold.
    if (character.size() == 1 && character[0] >= 'a' && character[0] <= 'z') {
        const char upper = static_cast<char>(character[0] - 'a' + 'A');
        if (alphabet.indexOfKey(upper) >= 0)
            return upper;
    }
    const int letter = alphabet.indexOfCharacter(character);
    return letter >= 0 ? alphabet.at(letter).key : '\0';
}

bool isEntryText(std::string_view typed, const Alphabet& alphabet)
{
    return std::all_of(typed.begin(), typed.end(), [&alphabet](char c) { return alphabet.indexOfKey(c) >= 0; });
}

bool isFormText(std::string_view form, const Alphabet& alphabet)
{
    return std::all_of(form.begin(), form.end(), [&alphabet](char c) { return alphabet.indexOfByte(c) >= 0; });
}

bool typeAvailable(TermType type, const Alphabet& alphabet)
{
    return type != TermType::SinVoc || alphabet.hasVowels();
}

std::string Crea_Tipo(std::string_view typed, TermType type, const Alphabet& alphabet)
{
    const int size = alphabet.size();
    std::string form;
    for (char key : typed) {
        const int letter = alphabet.indexOfKey(key);
        if (letter < 0)
            continue;
        int image = letter;
        switch (type) {
        case TermType::AZ:
            // With a 22-letter alphabet, A - Z sends 0 to 21, A - B sends 21 to 0, and B - A sends
            // 0 to 21.
            image = size - 1 - letter;
            break;
        case TermType::AB:
            image = (letter + 1) % size;
            break;
        case TermType::BA:
            image = (letter + size - 1) % size;
            break;
        case TermType::SinVoc:
            // Here vowels come from the letter's own flag, not from a fixed list.
            if (alphabet.at(letter).vowel)
                continue;
            break;
        case TermType::Normal:
            break;
        }
        form += alphabet.at(image).byte;
    }
    return form;
}

} // namespace zelvor
