// The OSIS, Michigan-Claremont and simple importers on small hand-written inputs of their formats, and the
// Michigan-Claremont importer on the Koren Genesis where ../shared/corpora/koren is present.

#include "files/TextFile.h"
#include "texts/MichiganClaremontImport.h"
#include "texts/OsisImport.h"
#include "texts/SimpleImport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zelvor {
namespace {

// What a test reads of a text: per verse "Book C:V letters|readable", words separated by spaces in the letters.
std::vector<std::string> verseLines(const Text& text)
{
    // `word` only moves forward across all verses, which relies on verses and wordStarts both
    // running in strand order. For example, letters BR)$YTBR) with word starts 0 and 6 give
    // "BR)$YT BR)". No space goes before a verse's first letter even when a word starts there.
    std::vector<std::string> lines;
    size_t word = 0;
    for (size_t i = 0; i < text.verses.size(); ++i) {
        const TextVerse& verse = text.verses[i];
        std::string line = text.books[static_cast<size_t>(verse.book)].id + " " + std::to_string(verse.chapter) + ":" +
                           std::to_string(verse.verse) + " ";
        for (int at = verse.start; at < verse.start + verse.length; ++at) {
            while (word < text.wordStarts.size() && text.wordStarts[word] < at)
                ++word;
            if (at > verse.start && word < text.wordStarts.size() && text.wordStarts[word] == at)
                line += ' ';
            line += text.letters[static_cast<size_t>(at)];
        }
        lines.push_back(line + "|" + text.verseTexts[i]);
    }
    return lines;
}

// Import options naming the text "prueba" and listing the wanted book ids. An empty list leaves
// the importer its default choice of books.
ImportOptions named(std::vector<std::string> books = {})
{
    ImportOptions options;
    options.about.name = "prueba";
    options.books = std::move(books);
    return options;
}

// Genesis 1:1 with points, accents, the morpheme slash and a maqaf; 1:2 with a written form and its read form in a
// note, a large letter inside a word, a paseq, a note of plain text and a petuha mark; 1:3 the two words of a read
// form joined by a maqaf.
constexpr const char* kOsisGenesis = R"(<?xml version="1.0" encoding="UTF-8"?>
<osis xmlns="http://www.bibletechnologies.net/2003/OSIS/namespace">
  <osisText xml:lang="he" osisIDWork="T">
    <div type="book" osisID="Gen">
      <chapter osisID="Gen.1">
        <verse osisID="Gen.1.1">
          <w lemma="b/7225">בְּ/רֵאשִׁ֖ית</w>
          <w>בָּרָ֣א</w><seg type="x-maqqef">־</seg><w>אֱלֹהִ֑ים</w><seg type="x-sof-pasuq">׃</seg>
        </verse>
        <verse osisID="Gen.1.2">
          <w type="x-ketiv">הוצא</w><note type="variant"><catchWord>הוצא</catchWord><rdg type="x-qere"><w>הַיְצֵ֣א</w></rdg></note>
          <w>שְׁמַ֖<seg type="x-large">ע</seg></w><seg type="x-paseq">׀</seg>
          <note>nota אבג</note><note type="alternative"><rdg type="x-accent">אבג</rdg></note>
          <seg type="x-pe">פ</seg>
        </verse>
        <verse osisID="Gen.1.3">
          <w type="x-ketiv">מזה</w><note type="variant"><rdg type="x-qere"><w>מַה</w><seg type="x-maqqef">־</seg><w>זֶּ֣ה</w></rdg></note>
        </verse>
      </chapter>
    </div>
  </osisText>
</osis>
)";

// Exodus with milestone verses and a word outside any verse.
constexpr const char* kOsisExodus = R"(<osis><osisText xml:lang="he">
<verse sID="Exod.1.1" osisID="Exod.1.1"/><w>ואלה</w> <w>שמות</w><verse eID="Exod.1.1"/>
<w>ספר</w>
<verse sID="Exod.1.2" osisID="Exod.1.2"/><w>ראובן</w><verse eID="Exod.1.2"/>
</osisText></osis>
)";

// The morpheme slash and the maqaf split nothing in the readable text but do separate words in the
// letters. In 1:2 the written form is kept and its read-form note is dropped. The large letter
// joins its word, and the paseq, both notes and the petuha mark add nothing. The Exodus word
// outside any verse is absent from every line. Book names come out in Spanish.
TEST(OsisImport, ReadsWrittenFormsAndDropsPointsNotesAndMarks)
{
    const TextOutcome outcome = importOsis({{"Gen.xml", kOsisGenesis}, {"Exod.xml", kOsisExodus}}, named());
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    EXPECT_EQ(verseLines(outcome.text), (std::vector<std::string>{
                                            "Gen 1:1 BR)$YT BR) )LHYM|בראשית ברא־אלהים",
                                            "Gen 1:2 HWC) $M(|הוצא שמע",
                                            "Gen 1:3 MZH|מזה",
                                            "Exod 1:1 W)LH $MWT|ואלה שמות",
                                            "Exod 1:2 R)WBN|ראובן",
                                        }));
    EXPECT_EQ(outcome.text.about.language, "he");
    EXPECT_EQ(outcome.text.about.direction, WritingDirection::RightToLeft);
    EXPECT_EQ(outcome.text.books[1].name, "Éxodo");
}

// With `qere` set, the read forms replace the written ones. In 1:3 the maqaf keeps מה־זה together
// in the readable text but gives two words in the letters.
TEST(OsisImport, ReadsReadFormsWithQere)
{
    ImportOptions options = named();
    options.qere = true;
    const TextOutcome outcome = importOsis({{"Gen.xml", kOsisGenesis}}, options);
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    const std::vector<std::string> lines = verseLines(outcome.text);
    EXPECT_EQ(lines[1], "Gen 1:2 HYC) $M(|היצא שמע");
    EXPECT_EQ(lines[2], "Gen 1:3 MH ZH|מה־זה");
}

// Books come out in the order asked for, not the order of the files: Exodus's two verses come
// first, so Genesis 1:1 is line index 2. Asking for a book no file holds is refused with this
// message.
TEST(OsisImport, TakesTheBooksAskedForInTheirOrder)
{
    const TextOutcome outcome =
        importOsis({{"Gen.xml", kOsisGenesis}, {"Exod.xml", kOsisExodus}}, named({"Exod", "Gen"}));
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    ASSERT_EQ(outcome.text.books.size(), 2u);
    EXPECT_EQ(outcome.text.books[0].id, "Exod");
    EXPECT_EQ(verseLines(outcome.text)[2], "Gen 1:1 BR)$YT BR) )LHYM|בראשית ברא־אלהים");
    EXPECT_EQ(importOsis({{"Gen.xml", kOsisGenesis}}, named({"Lev"})).message, "el libro «Lev» no está en la entrada");
}

// One refused input and the exact message expected. operator<< below prints only the case name in
// failure output.
struct RefusalCase
{
    const char* name;
    std::string input;
    std::string message;
};

std::ostream& operator<<(std::ostream& out, const RefusalCase& row)
{
    return out << row.name;
}

class OsisRefusal : public testing::TestWithParam<RefusalCase>
{};

// A refusal must leave the text without letters, as well as carrying the Refused status and the
// exact message.
TEST_P(OsisRefusal, NamesTheFileTheLineAndTheReason)
{
    const TextOutcome outcome = importOsis({{"a.xml", GetParam().input}}, named());
    EXPECT_EQ(outcome.status, TextStatus::Refused);
    EXPECT_EQ(outcome.message, GetParam().message);
    EXPECT_TRUE(outcome.text.letters.empty());
}

std::string osis(const std::string& body)
{
    return "<osis><osisText xml:lang=\"he\">\n" + body + "\n</osisText></osis>";
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, OsisRefusal,
    testing::Values(
        RefusalCase{"NotXml", osis("<verse osisID=\"Gen.1.1\">\n<w>א</w>\n</vers>"),
                    "«a.xml», línea 4: no es XML bien formado"},
        RefusalCase{"UnknownBook", osis("<verse osisID=\"Xyz.1.1\"><w>א</w></verse>"),
                    "«a.xml», línea 2: el libro «Xyz» no es uno de los 66 (Gen, Exod, ... Rev)"},
        RefusalCase{"BadVerseId", osis("<verse osisID=\"Gen.1\"><w>א</w></verse>"),
                    "«a.xml», línea 2: el identificador de versículo «Gen.1» no es LIBRO.CAPÍTULO.VERSÍCULO"},
        RefusalCase{"ForeignLetter", osis("<verse osisID=\"Gen.1.1\">\n<w>אb</w></verse>"),
                    "«a.xml», línea 3: la letra «b» no es del alfabeto de este texto"},
        RefusalCase{"OutOfOrder",
                    osis("<verse osisID=\"Gen.1.2\"><w>א</w></verse>\n<verse osisID=\"Gen.1.1\"><w>ב</w></verse>"),
                    "«a.xml», línea 3: 1:1 viene tras 1:2"},
        RefusalCase{"ChapterTooHigh", osis("<verse osisID=\"Gen.151.1\"><w>א</w></verse>"),
                    "«a.xml», línea 2: el capítulo 151 no está entre 1 y 150"},
        RefusalCase{"BookComesBack",
                    osis("<verse osisID=\"Gen.1.1\"><w>א</w></verse><verse osisID=\"Exod.1.1\"><w>א</w></verse>\n"
                         "<verse osisID=\"Gen.1.2\"><w>א</w></verse>"),
                    "«a.xml», línea 3: el libro «Gen» vuelve a aparecer"},
        RefusalCase{"NoVerses", osis("<w>א</w>"), "la entrada no tiene ningún versículo"},
        RefusalCase{"UnknownLanguage", "<osis><osisText xml:lang=\"grc\"/></osis>",
                    "no se conoce el idioma «grc» de «a.xml»: indíquelo con --idioma (he, en, es)"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// Michigan-Claremont: the first field is 1 in both files, chapter and verse digits are reversed, and a long verse
// goes on in lines that repeat its key.
constexpr const char* kMcGenesis = "1 1 1 BR)$YT BR) )LHYM \n"
                                   "1 1 2 WH)RC HYTH\n"
                                   "1 1 2 THW WBHW\n"
                                   "\n"
                                   "1 1 9 KN\n"
                                   "1 1 01 WYQR)\n"
                                   "1 05 1 WYPL\r\n";
// One Exodus verse; the Torah test below reuses it for all five files.
constexpr const char* kMcExodus = "1 1 1 W)LH $MWT BNY\n";

// Reversed digits turn "01" into verse 10 and "05" into chapter 50. The two lines keyed 1 1 2 join
// into one verse. The blank line, the trailing space and the CRLF ending change nothing. The
// readable text writes word-final letters in their final forms, as in אלהים and והארץ.
TEST(MichiganClaremontImport, ReadsReversedNumbersContinuationsAndFinalForms)
{
    const TextOutcome outcome =
        importMichiganClaremont({{"gen.mc", kMcGenesis}, {"exo.mc", kMcExodus}}, named({"Gen", "Exod"}));
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    EXPECT_EQ(verseLines(outcome.text), (std::vector<std::string>{
                                            "Gen 1:1 BR)$YT BR) )LHYM|בראשית ברא אלהים",
                                            "Gen 1:2 WH)RC HYTH THW WBHW|והארץ היתה תהו ובהו",
                                            "Gen 1:9 KN|כן",
                                            "Gen 1:10 WYQR)|ויקרא",
                                            "Gen 50:1 WYPL|ויפל",
                                            "Exod 1:1 W)LH $MWT BNY|ואלה שמות בני",
                                        }));
}

// Five files with no book list become Gen, Exod, Lev, Num and Deut, so the fifth is Deut. With one
// file and no list, the number of files and books differ and the import is refused with this
// message.
TEST(MichiganClaremontImport, FiveFilesAreTheTorahByDefault)
{
    std::vector<SourceFile> files(5, SourceFile{"libro.mc", kMcExodus});
    const TextOutcome outcome = importMichiganClaremont(files, named());
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    ASSERT_EQ(outcome.text.books.size(), 5u);
    EXPECT_EQ(outcome.text.books[4].id, "Deut");
    EXPECT_EQ(importMichiganClaremont({{"a.mc", kMcExodus}}, named()).message,
              "hay 1 ficheros y 0 libros: nombre con --libros el libro de cada fichero, en su orden (cinco ficheros "
              "son por omisión Gen,Exod,Lev,Num,Deut)");
}

class McRefusal : public testing::TestWithParam<RefusalCase>
{};

// Every case is read as a single file of Genesis.
TEST_P(McRefusal, NamesTheFileTheLineAndTheReason)
{
    const TextOutcome outcome = importMichiganClaremont({{"g.mc", GetParam().input}}, named({"Gen"}));
    EXPECT_EQ(outcome.status, TextStatus::Refused);
    EXPECT_EQ(outcome.message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, McRefusal,
    testing::Values(
        // Digits written forwards: verse 10 reads as verse 1, after verse 9.
        RefusalCase{"DigitsNotReversed", "1 1 9 KN\n1 1 10 WYQR)\n",
                    "«g.mc», línea 2: 1:1 viene tras 1:9 (en este formato las cifras del capítulo y del versículo van "
                    "al revés)"},
        RefusalCase{"LowerCase", "1 1 1 BR)$Yt\n",
                    "«g.mc», línea 1: el carácter «t» no es una letra de la "
                    "transliteración"},
        RefusalCase{"ControlByte", "1 1 1 BR\x01\n",
                    "«g.mc», línea 1: el byte 0x01 no es una letra de la "
                    "transliteración"},
        RefusalCase{"NoKey", "1 1 BR)$YT\n",
                    "«g.mc», línea 1: la línea no empieza por libro, capítulo y versículo "
                    "(tres números)"},
        RefusalCase{"VerseZero", "1 1 0 BR)$YT\n", "«g.mc», línea 1: el versículo 0 no está entre 1 y 176"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// Skipped where the corpus file is absent. readBytes is given a limit of 16 << 20 = 16,777,216
// bytes. The counts and the opening letters pin the whole import of the book.
TEST(MichiganClaremontImport, ReadsTheKorenGenesis)
{
    const std::filesystem::path file = std::filesystem::path(ZELVOR_SHARED_DIR) / "corpora/koren/genesis.koren";
    if (!std::filesystem::exists(file))
        GTEST_SKIP() << "no está " << file << ": la prueba con el Génesis de Koren se omite";
    const std::optional<std::string> bytes = readBytes(file, std::uintmax_t{16} << 20);
    ASSERT_TRUE(bytes);
    const TextOutcome outcome = importMichiganClaremont({{"genesis.koren", *bytes}}, named({"Gen"}));
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    EXPECT_EQ(outcome.text.letters.size(), 78064u);
    EXPECT_EQ(outcome.text.verses.size(), 1533u);
    EXPECT_EQ(outcome.text.letters.substr(0, 11), "BR)$YTBR))L");
}

// Starts with a UTF-8 byte order mark and a '#' line, then mixes a CRLF ending, a blank line,
// extra spaces after the reference, a Spanish book name and "1 Reyes", a name of two tokens.
constexpr const char* kSimple = "\xEF\xBB\xBF# Reina-Valera, a mano\n"
                                "Gen 1:1 EN el principio crió Dios los cielos y la tierra.\r\n"
                                "\n"
                                "Génesis 1:2   Y la tierra estaba desordenada y vacía, y el Espíritu...\n"
                                "1 Reyes 3:4 E iba el rey a Gabaón, porque aquél era el alto principal; añadió\n";

// Letters are lower-cased, accents fold (crió becomes crio) and punctuation is dropped. The
// readable text keeps the line as written, without its line end. ñ stays byte 0xF1, so the letters
// end in the 'o' of añadió. The search string is split after \xF1 so that the escape does not
// swallow the hex digits a and d.
TEST(SimpleImport, ReadsOneVersePerLineWithIdsOrSpanishNames)
{
    ImportOptions options = named();
    options.language = "es";
    const TextOutcome outcome = importSimple({{"rv.txt", kSimple}}, options);
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    const std::vector<std::string> lines = verseLines(outcome.text);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Gen 1:1 en el principio crio dios los cielos y la tierra|EN el principio crió Dios los cielos "
                        "y la tierra.");
    EXPECT_EQ(lines[1], "Gen 1:2 y la tierra estaba desordenada y vacia y el espiritu|Y la tierra estaba desordenada "
                        "y vacía, y el Espíritu...");
    EXPECT_EQ(lines[2].substr(0, 10), "1Kgs 3:4 e");
    EXPECT_EQ(outcome.text.letters.back(), 'o');
    EXPECT_NE(outcome.text.letters.find("a\xF1"
                                        "adio"),
              std::string::npos);
}

class SimpleRefusal : public testing::TestWithParam<RefusalCase>
{};

// Every case is read as a Spanish text, since this importer needs a language.
TEST_P(SimpleRefusal, NamesTheFileTheLineAndTheReason)
{
    ImportOptions options = named();
    options.language = "es";
    const TextOutcome outcome = importSimple({{"t.txt", GetParam().input}}, options);
    EXPECT_EQ(outcome.status, TextStatus::Refused);
    EXPECT_EQ(outcome.message, GetParam().message);
}

// A lone 0xF3 is invalid UTF-8, and a Hebrew letter is foreign to Spanish. A verse repeated is
// refused as out of order, the same as a verse going backwards.
INSTANTIATE_TEST_SUITE_P(
    Inputs, SimpleRefusal,
    testing::Values(
        RefusalCase{"NoReference", "Gen 1:1 uno\nGen uno dos\n",
                    "«t.txt», línea 2: la línea no empieza por «LIBRO CAPÍTULO:VERSÍCULO»"},
        RefusalCase{"UnknownBook", "Genesis 1:1 uno\n",
                    "«t.txt», línea 1: «Genesis» no es un libro conocido (Gen, Exod, ... o Génesis, Éxodo, ...)"},
        RefusalCase{"BookComesBack", "Gen 1:1 a\nExod 1:1 b\nGen 1:2 c\n",
                    "«t.txt», línea 3: el libro «Gen» vuelve a aparecer tras otro"},
        RefusalCase{"NotUtf8", "Gen 1:1 cri\xF3\n", "«t.txt», línea 1: texto que no es UTF-8 válido"},
        RefusalCase{"ForeignLetter", "Gen 1:1 uno\nGen 1:2 שלום\n",
                    "«t.txt», línea 2: la letra «ש» no es del alfabeto de este texto"},
        RefusalCase{"SameVerseTwice", "Gen 1:1 uno\nGen 1:1 dos\n", "«t.txt», línea 2: 1:1 viene tras 1:1"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// Without a language this importer refuses the input before reading any line, so the message
// carries no file or line.
TEST(SimpleImport, NeedsTheLanguage)
{
    EXPECT_EQ(importSimple({{"t.txt", "Gen 1:1 uno\n"}}, named()).message,
              "el formato simple necesita el idioma del texto: --idioma he, en, es");
}

} // namespace
} // namespace zelvor
