// The SWORD importer: diatheke's plain output read into verses, the argument vector it is run with, the refusal of a
// module name that is not plain (before anything runs), and a real run where diatheke and the KJV module are
// installed.

#include "texts/SwordImport.h"

#include <gtest/gtest.h>

namespace zelvor {
namespace {

// Diatheke-style output for four verses, ended by the module-name trailer line. It holds tags in
// angle brackets, a backslash marker, a continuation line with spaces around it, an empty verse,
// and a pilcrow with a curly apostrophe.
constexpr const char* kOutput = "Genesis 1:1: In the <w savlm=\"strong:H7225\">beginning</w> God created.\n"
                                "Genesis 1:2: And the \\nd LORD said, <transChange type=\"added\">Let</transChange>\n"
                                "  there be light.  \n"
                                "Genesis 1:3: \n"
                                "Genesis 1:4: ¶ And God saw the light’s worth.\n"
                                "(engKJV2006eb)\n";

TEST(SwordImport, ReadsDiathekeOutputWithoutItsMarkup)
{
    // The book starts with its id and name and no verses. readDiathekeBook appends one verse per
    // reference line and returns an empty string on success.
    ParsedBook book{{"Gen", "Génesis"}, {}};
    const std::string problem = readDiathekeBook(kOutput, "engKJV2006eb", LetterTable(englishAlphabet()), book);
    ASSERT_EQ(problem, "");
    ASSERT_EQ(book.verses.size(), 4u);
    EXPECT_EQ(book.verses[0].readable, "In the beginning God created.");
    EXPECT_EQ(book.verses[0].words, (std::vector<std::string>{"in", "the", "beginning", "god", "created"}));
    // The tags and the backslash marker are dropped, the continuation line joins the verse, and
    // runs of spaces shrink to one.
    EXPECT_EQ(book.verses[1].readable, "And the LORD said, Let there be light.");
    EXPECT_EQ(book.verses[1].words.back(), "light");
    EXPECT_TRUE(book.verses[2].words.empty());
    EXPECT_EQ(book.verses[2].readable, "");
    // The readable form keeps the pilcrow and the curly apostrophe, while the words keep only
    // alphabet letters, so "light’s" becomes "lights".
    EXPECT_EQ(book.verses[3].readable, "¶ And God saw the light’s worth.");
    EXPECT_EQ(book.verses[3].words[4], "lights");
    // The place records the command that gave the output and the line of Genesis 1:4 within
    // kOutput, counted from 1.
    EXPECT_EQ(book.verses[3].place.file, "diatheke -b engKJV2006eb -k Gen");
    EXPECT_EQ(book.verses[3].place.line, 5);
}

// One refused output: the parameter name, diatheke's output, and the expected problem message.
struct OutputCase
{
    const char* name;
    const char* output;
    const char* problem;
};

class DiathekeRefusal : public testing::TestWithParam<OutputCase>
{};

TEST_P(DiathekeRefusal, SaysWhatIsWrongWhere)
{
    ParsedBook book{{"Gen", "Génesis"}, {}};
    EXPECT_EQ(readDiathekeBook(GetParam().output, "engKJV2006eb", LetterTable(englishAlphabet()), book),
              GetParam().problem);
}

// The cases are a missing trailer, text before the first verse, an unclosed "<", and a letter
// outside the English alphabet. Once a verse is known, the message names its reference as well as
// the line.
INSTANTIATE_TEST_SUITE_P(
    Outputs, DiathekeRefusal,
    testing::Values(OutputCase{"NoTrailer", "Genesis 1:1: In the beginning\n",
                               "la salida de diatheke no acaba con la línea «(engKJV2006eb)»"},
                    OutputCase{"TextFirst", "Preface\nGenesis 1:1: In\n(engKJV2006eb)\n",
                               "línea 1 de la salida de diatheke: texto antes del primer versículo"},
                    OutputCase{"OpenTag", "Genesis 1:1: In <w the\n(engKJV2006eb)\n",
                               "línea 1 de la salida de diatheke (Gen 1:1): una marca «<» no se cierra"},
                    OutputCase{"ForeignLetter", "Genesis 1:1: Un café\n(engKJV2006eb)\n",
                               "línea 1 de la salida de diatheke (Gen 1:1): la letra «é» no es del alfabeto de "
                               "este texto"}),
    [](const testing::TestParamInfo<OutputCase>& info) { return std::string(info.param.name); });

// Options carry only the text name and, when given, the books to import. With an empty list every
// book is asked for, as the 66 runs below show.
ImportOptions named(std::vector<std::string> books = {})
{
    ImportOptions options;
    options.about.name = "KJV";
    options.books = std::move(books);
    return options;
}

// Stands for a finished diatheke run: a ProcessResult with its default status and the given
// output.
ProcessResult output(std::string text)
{
    ProcessResult result;
    result.output = std::move(text);
    return result;
}

TEST(SwordImport, RunsDiathekeWithAnArgumentVectorPerBook)
{
    std::vector<std::vector<std::string>> runs;
    // Records every argument vector and gives kOutput for Genesis and only the trailer for every
    // other book.
    const auto runner = [&](const std::vector<std::string>& arguments) {
        runs.push_back(arguments);
        return output(arguments.back() == "Gen" ? kOutput : "(engKJV2006eb)\n");
    };
    const TextOutcome outcome = importSword("engKJV2006eb", named(), runner);
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    // Every book of the 66 is asked for; the module gave only Genesis.
    ASSERT_EQ(runs.size(), 66u);
    // Each run passes -b with the module, -f plain, -e UTF8, -l with the language, and -k with the
    // book id as the last argument, which the runner above checks.
    EXPECT_EQ(runs[0], (std::vector<std::string>{"diatheke", "-b", "engKJV2006eb", "-f", "plain", "-e", "UTF8", "-l",
                                                 "en", "-k", "Gen"}));
    // Books that gave only the trailer are left out. The empty Genesis 1:3 is kept as a verse of
    // length 0.
    EXPECT_EQ(outcome.text.books.size(), 1u);
    EXPECT_EQ(outcome.text.about.language, "en");
    EXPECT_EQ(outcome.text.verses.size(), 4u);
    EXPECT_EQ(outcome.text.verses[2].length, 0);
}

TEST(SwordImport, RefusesBeforeRunningAnything)
{
    int runs = 0;
    const auto runner = [&](const std::vector<std::string>&) {
        ++runs;
        return output("");
    };
    // A name with shell characters and spaces, an option-like name, a path, an empty name and a
    // name starting with a digit are all refused.
    for (const char* module : {"kjv; rm -rf ~", "-b", "../engKJV", "", "1KJV"})
        EXPECT_EQ(importSword(module, named(), runner).status, TextStatus::Refused) << module;
    // A plain name whose language cannot be told is refused too, and the message asks for
    // --idioma.
    EXPECT_EQ(importSword("KJV", named(), runner).message,
              "no se sabe el idioma del módulo «KJV»: indíquelo con --idioma (he, en, es)");
    // Across all six calls the runner never ran, so each refusal comes before any process is
    // started.
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(isPlainModuleName("engKJV2006eb"));
}

TEST(SwordImport, SaysWhatDiathekeDidNotGive)
{
    const auto nothing = [](const std::vector<std::string>&) { return output(""); };
    // When no book gives anything, the message asks whether the module is installed.
    EXPECT_EQ(importSword("engX", named(), nothing).message, "diatheke no da nada del módulo «engX»: ¿está instalado?");
    const auto onlyGenesis = [](const std::vector<std::string>& arguments) {
        return output(arguments.back() == "Gen" ? kOutput : "(engKJV2006eb)\n");
    };
    // A book asked for by name that gives only the trailer is an error, unlike the full list,
    // where such books are simply dropped.
    EXPECT_EQ(importSword("engKJV2006eb", named({"Gen", "Exod"}), onlyGenesis).message,
              "el módulo «engKJV2006eb» no tiene el libro «Exod»");
    const auto failing = [](const std::vector<std::string>&) {
        ProcessResult result;
        result.status = ProcessStatus::NotFound;
        result.message = "no se encuentra el programa «diatheke»";
        return result;
    };
    // A runner failure gives the Failed status rather than Refused, and the message is prefixed
    // with "diatheke: ".
    const TextOutcome failed = importSword("engKJV2006eb", named(), failing);
    EXPECT_EQ(failed.status, TextStatus::Failed);
    EXPECT_EQ(failed.message, "diatheke: no se encuentra el programa «diatheke»");
}

TEST(SwordImport, ReadsTheInstalledKingJamesModule)
{
    // No runner is passed here, so importSword runs the installed diatheke.
    const TextOutcome outcome = importSword("engKJV2006eb", named({"Gen"}));
    // The test is skipped when diatheke cannot run or the module gives nothing. Any other failure
    // still fails the test.
    if (outcome.status == TextStatus::Failed || outcome.message.find("no da nada") != std::string::npos)
        GTEST_SKIP() << "diatheke o el módulo engKJV2006eb no están instalados: " << outcome.message;
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    EXPECT_EQ(outcome.text.verses.size(), 1533u);
    EXPECT_EQ(outcome.text.letters.substr(0, 16), "inthebeginninggo");
}

} // namespace
} // namespace zelvor
