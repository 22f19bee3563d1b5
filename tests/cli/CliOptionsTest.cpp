/*
 * Checks two things about refused command lines: the exact Spanish message that parseArguments
 * gives for each bad argument, and how shownArgument turns any argument into text that can be
 * printed. Both suites are parameterised over tables of cases. Each table is named through
 * operator<< and a name lambda, so gtest reports a case by its own name. The expected messages
 * write every byte that is not part of an allowed character as a \xHH escape, so a message stays
 * valid UTF-8 whatever bytes were typed.
 */
#include "cli/CliOptions.h"
#include "cli/ShownText.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zelvor::cli {

namespace {

// One refused command line and the whole message it must produce.
struct MessageCase
{
    std::string name;
    std::vector<std::string> arguments; // UTF-8, or raw bytes where the case says so
    std::string message;
};

// Prints only the name, so a failing case's report never shows its raw argument bytes.
std::ostream& operator<<(std::ostream& out, const MessageCase& c)
{
    return out << c.name;
}

class MessageTest : public ::testing::TestWithParam<MessageCase>
{};

// A refusal leaves options empty, and the error must match byte for byte, escapes included.
TEST_P(MessageTest, SaysWhatIsWrongInValidUtf8)
{
    const ParseResult parsed = parseArguments(GetParam().arguments);
    EXPECT_FALSE(parsed.options.has_value());
    EXPECT_EQ(parsed.error, GetParam().message);
}

// An accented term gets a suggested unaccented spelling only when accents are its sole fault. A
// hyphen, a character outside the code page, or stray bytes get the generic message instead. ESC
// and line feed are valid UTF-8, but they are still escaped, so a message cannot move the terminal
// or add a line.
INSTANTIATE_TEST_SUITE_P(
    Arguments, MessageTest,
    ::testing::Values(
        MessageCase{"AccentedTerm", {"MOISÉS"}, "El término «MOISÉS» lleva acentos, que no se usan: escriba MOISES."},
        MessageCase{"AccentedLowerCase", {"aarón"}, "El término «aarón» lleva acentos, que no se usan: escriba AARON."},
        MessageCase{"AccentedSecondary",
                    {"MOISES", "--secundaria", "PINGÜINO"},
                    "El término «PINGÜINO» lleva acentos, que no se usan: escriba PINGUINO."},
        MessageCase{"AccentAndHyphen",
                    {"MOI-SÉS"},
                    "El término «MOI-SÉS» contiene caracteres no permitidos (solo letras sin acentos y cifras)."},
        MessageCase{"OutsideTheCodePage",
                    {"MOI☺SES"},
                    "El término «MOI☺SES» contiene caracteres no permitidos (solo letras sin acentos y cifras)."},
        MessageCase{"InvalidUtf8InATerm",
                    {"MOI\xFFSES"},
                    "El término «MOI\\xFFSES» contiene caracteres no permitidos (solo letras sin acentos y cifras)."},
        MessageCase{"Latin1Term",
                    {"MOIS\xC9S"},
                    "El término «MOIS\\xC9S» contiene caracteres no permitidos (solo letras sin acentos y cifras)."},
        MessageCase{"InvalidUtf8InAValue", {"--tipo", "\xE9", "MOISES"}, "Valor no válido para --tipo: «\\xE9»."},
        MessageCase{"InvalidUtf8InAnOption", {"--\xC3", "MOISES"}, "Opción desconocida: «--\\xC3»."},
        MessageCase{"ControlCharacters",
                    {"MOISES", "A\x1B[2J\n"},
                    "Sobra el argumento «A\\x1B[2J\\x0A»: solo se admite un término primario."},
        MessageCase{"InvalidDistance",
                    {"--distancia", "1\xF0\x9F", "MOISES"},
                    "La distancia «1\\xF0\\x9F» no es una de las de la lista (10, 20, ... 25000)."}),
    [](const auto& info) { return info.param.name; });

// One argument and the exact text that shownArgument must make of it.
struct ShownCase
{
    std::string name;
    std::string argument;
    std::string shown;
};

std::ostream& operator<<(std::ostream& out, const ShownCase& c)
{
    return out << c.name;
}

class ShownArgumentTest : public ::testing::TestWithParam<ShownCase>
{};

// Each well-formed, non-control UTF-8 sequence is kept whole. Every other byte is escaped on its
// own: lone continuations, sequences cut short, overlong forms, surrogates, code points past
// U+10FFFF, C0, DEL and C1 controls.
TEST_P(ShownArgumentTest, EscapesEveryByteOutsideAValidCharacter)
{
    EXPECT_EQ(shownArgument(GetParam().argument), GetParam().shown);
}

// The C1 case's literal is split so that "2J" is not read as more hex digits of the \x9B escape.
// C0AndDelete is built with an explicit length of 3 so its NUL byte is kept.
INSTANTIATE_TEST_SUITE_P(Sequences, ShownArgumentTest,
                         ::testing::Values(ShownCase{"Ascii", "MOISES 2004", "MOISES 2004"},
                                           ShownCase{"TwoToFourBytes", "ñ€😀", "ñ€😀"},
                                           ShownCase{"LoneContinuation", "a\x80z", "a\\x80z"},
                                           ShownCase{"CutShortAtTheEnd", "a\xE2\x82", "a\\xE2\\x82"},
                                           ShownCase{"CutShortBeforeAscii", "\xE2\x82z", "\\xE2\\x82z"},
                                           ShownCase{"Overlong", "\xC0\xAF\xE0\x80\xAF", "\\xC0\\xAF\\xE0\\x80\\xAF"},
                                           ShownCase{"Surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
                                           ShownCase{"BeyondU10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
                                           ShownCase{"LargestCodePoint", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
                                           ShownCase{"C0AndDelete", std::string("\t\x7F\0", 3), "\\x09\\x7F\\x00"},
                                           ShownCase{"C1Control",
                                                     "\xC2\x9B"
                                                     "2J",
                                                     "\\xC2\\x9B2J"},
                                           ShownCase{"NoBreakSpaceIsKept", "\xC2\xA0", "\xC2\xA0"}),
                         [](const auto& info) { return info.param.name; });

} // namespace

} // namespace zelvor::cli
