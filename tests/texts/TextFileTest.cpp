// The text file: round trips, the same bytes for the same text, the general JSON path for lines laid out otherwise,
// the refusal of damaged and foreign files with the line and field, and the fuzzer's seed files.

#include "files/TextFile.h"
#include "texts/Alphabets.h"
#include "texts/TextBuilder.h"
#include "texts/TextFiles.h"
#include "texts/TextReader.h"
#include "texts/TextWriter.h"
#include "texts/VerseLine.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zelvor {
namespace {

namespace fs = std::filesystem;

// Two books of Spanish (ñ and accents in the readable text), the second verse of Genesis left empty.
Text spanishText()
{
    // beginBook opens a book and beginVerse(chapter, verse) opens a verse. addWord adds a verse's
    // letters and addReadable its readable text. Verse 1:2 gets neither, so it is an empty verse.
    TextBuilder builder(spanishAlphabet());
    builder.beginBook({"Gen", "Génesis"});
    builder.beginVerse(1, 1);
    builder.addWord("en");
    builder.addWord("el");
    builder.addWord("a\xF1o");
    builder.addReadable("En el año,");
    builder.beginVerse(1, 2);
    builder.beginVerse(2, 1);
    builder.addWord("crio");
    builder.addWord("dios");
    builder.addWord("ahi");
    // The quotes and the backslash must be escaped in the file's JSON.
    builder.addReadable("Crió \"Dios\" \\ ahí");
    builder.beginBook({"Exod", "Éxodo"});
    builder.beginVerse(1, 1);
    builder.addWord("estos");
    builder.addReadable("Estos");
    return builder.finish({"Prueba española", "es", WritingDirection::LeftToRight, "a mano", "libre", ""});
}

TEST(TextFile, RoundTripsAndWritesTheSameBytes)
{
    const Text text = spanishText();
    // Writing, reading back and writing again must give an equal text and the identical bytes.
    const std::string bytes = textFileBytes(text);
    const TextOutcome read = readTextFile(bytes);
    ASSERT_TRUE(read.ok()) << read.message;
    EXPECT_EQ(read.text, text);
    EXPECT_EQ(textFileBytes(read.text), bytes);
    EXPECT_NE(bytes.find("\"letras\":\"en el año\""), std::string::npos);
    // An empty verse is still written as a full line, with empty "letras" and "texto".
    EXPECT_NE(bytes.find("{\"libro\":\"Gen\",\"capitulo\":1,\"versiculo\":2,\"letras\":\"\",\"texto\":\"\"}\n"),
              std::string::npos);
}

TEST(TextFile, ReadsLinesLaidOutOtherwiseThroughTheJsonParser)
{
    std::string bytes = textFileBytes(spanishText());
    const std::string canonical = "{\"libro\":\"Exod\",\"capitulo\":1,\"versiculo\":1,\"letras\":\"estos\",\"texto\":"
                                  "\"Estos\"}";
    const std::string spaced = "{ \"texto\": \"Est\\u006fs\", \"letras\": \"estos\", \"versiculo\": 1, "
                               "\"capitulo\": 1, \"libro\": \"Exod\", \"nuevo\": [1] }\r";
    bytes.replace(bytes.find(canonical), canonical.size(), spaced);
    const TextOutcome read = readTextFile(bytes);
    ASSERT_TRUE(read.ok()) << read.message;
    EXPECT_EQ(read.text, spanishText());

    VerseLineView fields;
    // readCanonicalVerseLine accepts only the exact canonical layout. It returns false for the
    // spaced line and for the leading-zero 01, which then fall to the general parser.
    EXPECT_TRUE(readCanonicalVerseLine(canonical, fields));
    EXPECT_EQ(fields.book, "Exod");
    EXPECT_EQ(fields.text, "Estos");
    EXPECT_FALSE(readCanonicalVerseLine(spaced, fields));
    EXPECT_FALSE(readCanonicalVerseLine("{\"libro\":\"Exod\",\"capitulo\":01,\"versiculo\":1,\"letras\":\"\",\"texto\":"
                                        "\"\"}",
                                        fields));
}

struct DamageCase
{
    const char* name;
    std::string from; // replaced in the good file (the first occurrence); empty: the whole file becomes `to`
    std::string to;
    std::string message;
};

class DamagedFile : public testing::TestWithParam<DamageCase>
{};

TEST_P(DamagedFile, IsRefusedWithTheLineAndField)
{
    const DamageCase& row = GetParam();
    std::string bytes = textFileBytes(spanishText());
    // An empty `from` replaces the whole file with `to`.
    if (row.from.empty()) {
        bytes = row.to;
    } else {
        const size_t at = bytes.find(row.from);
        ASSERT_NE(at, std::string::npos) << row.from;
        bytes.replace(at, row.from.size(), row.to);
    }
    const TextOutcome read = readTextFile(bytes);
    EXPECT_EQ(read.status, TextStatus::Refused);
    EXPECT_EQ(read.message, row.message);
    // A refused read must leave the text empty, with no partial letters or verses.
    EXPECT_TRUE(read.text.letters.empty() && read.text.verses.empty());
}

const std::string kLine4 = "{\"libro\":\"Gen\",\"capitulo\":2,\"versiculo\":1,";

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedFile,
    testing::Values(
        DamageCase{"Empty", "", "", "línea 1: el fichero está vacío"},
        DamageCase{"NotJson", "", "Biblia\n", "línea 1: no es JSON válido (carácter 1)"},
        DamageCase{"NumberOverflow", "", "22222E444\n", "línea 1: no es JSON válido (un número demasiado grande)"},
        DamageCase{"Foreign", "", "{\"formato\":\"otro\"}\n",
                   "línea 1, campo «formato»: no es un fichero de texto de Zelvor"},
        DamageCase{"LaterVersion", "\"version\":1", "\"version\":2",
                   "línea 1, campo «version»: es de una versión del formato que este programa no conoce (lee la "
                   "versión 1)"},
        DamageCase{"NoName", "\"nombre\":\"Prueba española\",", "", "línea 1, campo «nombre»: falta"},
        DamageCase{"Direction", "\"ltr\"", "\"up\"", "línea 1, campo «direccion»: no es «ltr» ni «rtl»"},
        DamageCase{"LetterTwice", "{\"letra\":\"b\"", "{\"letra\":\"a\"",
                   "línea 1, campo «alfabeto»: letra 2: carácter de la hebra no válido o repetido"},
        DamageCase{"DigitLetter", "{\"letra\":\"b\"", "{\"letra\":\"1\"",
                   "línea 1, campo «alfabeto»: letra 2: carácter de la hebra no válido o repetido"},
        DamageCase{"BadDigest", "\"sha256\":\"", "\"sha256\":\"x",
                   "línea 1, campo «sha256»: no son 64 cifras hexadecimales en minúscula"},
        DamageCase{"OtherLetters", "\"letras\":\"estos\"", "\"letras\":\"estas\"",
                   "línea 1, campo «sha256»: las letras no dan el SHA-256 de la cabecera"},
        DamageCase{"NotALetter", "\"letras\":\"en el año\"", "\"letras\":\"en el a-o\"",
                   "línea 2, campo «letras»: «-» no es una letra del alfabeto"},
        DamageCase{"DoubleSpace", "\"letras\":\"en el año\"", "\"letras\":\"en  el año\"",
                   "línea 2, campo «letras»: espacio al principio, al final o repetido"},
        DamageCase{"UnknownBook", kLine4, "{\"libro\":\"Lev\",\"capitulo\":2,\"versiculo\":1,",
                   "línea 4, campo «libro»: el libro «Lev» no está en la cabecera"},
        DamageCase{"NoChapter", kLine4, "{\"libro\":\"Gen\",\"versiculo\":1,", "línea 4, campo «capitulo»: falta"},
        DamageCase{"OutOfOrder", kLine4, "{\"libro\":\"Gen\",\"capitulo\":1,\"versiculo\":1,",
                   "línea 4: Gen 1:1: el capítulo y versículo no siguen al anterior"},
        DamageCase{"ChapterTooHigh", kLine4, "{\"libro\":\"Gen\",\"capitulo\":151,\"versiculo\":1,",
                   "línea 4: Gen 151:1: capítulo fuera de 1..150 o versículo fuera de 1..176"},
        DamageCase{"ReadableTextOff", "\"texto\":\"Estos\"", "\"texto\":\"Estas\"",
                   "línea 5: Exod 1:1: las letras del texto legible no son las del versículo"},
        DamageCase{"Truncated", "{\"libro\":\"Exod\"", "", "línea 5: no es JSON válido (carácter 1)"},
        DamageCase{"CutShort",
                   "\n{\"libro\":\"Exod\",\"capitulo\":1,\"versiculo\":1,\"letras\":\"estos\","
                   "\"texto\":\"Estos\"}\n",
                   "\n", "línea 4: el fichero acaba tras 3 de los 4 versículos que anuncia la cabecera"},
        DamageCase{"ExtraLine", "\"texto\":\"Estos\"}\n", "\"texto\":\"Estos\"}\n\n",
                   "línea 6: sobra: la cabecera anuncia 4 versículos"},
        DamageCase{"BooksOutOfOrder", "{\"id\":\"Gen\",\"nombre\":\"Génesis\"},{\"id\":\"Exod\",\"nombre\":\"Éxodo\"}",
                   "{\"id\":\"Exod\",\"nombre\":\"Éxodo\"},{\"id\":\"Gen\",\"nombre\":\"Génesis\"}",
                   "línea 2: Gen 1:1: los libros no van en su orden o alguno no tiene versículos"}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// The second argument of loadTextFile bounds the size. The written file is over 100 bytes, so it
// is refused, and the message names the file.
TEST(TextFile, RefusesAFileOverItsBoundFromItsSize)
{
    const fs::path file = fs::temp_directory_path() / "zelvor-texts-bound.ztx";
    ASSERT_TRUE(saveTextFile(file, spanishText()).ok());
    EXPECT_TRUE(loadTextFile(file).ok());
    const TextOutcome refused = loadTextFile(file, 100);
    EXPECT_EQ(refused.status, TextStatus::Refused);
    EXPECT_NE(refused.message.find("«" + file.string() + "»"), std::string::npos) << refused.message;
    fs::remove(file);
    // Once the file is removed, loading fails with a read message rather than a refusal for size.
    EXPECT_NE(loadTextFile(file).message.find("no se puede leer"), std::string::npos);
}

// The fuzzer starts from these: good-* files load, damaged-* files are refused.
TEST(TextFile, FuzzerSeedsLoadOrAreRefusedAsNamed)
{
    int seeds = 0;
    // Files named good-* must load, and every other file in the seed folder must fail.
    for (const fs::directory_entry& entry : fs::directory_iterator(ZELVOR_TEXT_SEEDS)) {
        const std::string name = entry.path().filename().string();
        const TextOutcome outcome = loadTextFile(entry.path());
        if (name.starts_with("good-"))
            EXPECT_TRUE(outcome.ok()) << name << ": " << outcome.message;
        else
            EXPECT_FALSE(outcome.ok()) << name;
        ++seeds;
    }
    // Checks that the seed folder held at least one file, so an empty or wrong folder cannot pass
    // with no checks.
    EXPECT_GT(seeds, 0);
}

} // namespace
} // namespace zelvor
