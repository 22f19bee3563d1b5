// The texts shipped in resources/texts: their figures, book by book, and the Torah's best-known equidistant
// sequence; where ../shared/corpora/wlc is present, the Hebrew text rebuilt from its OSIS source must equal the
// shipped one.

#include "engine/Locations.h"
#include "engine/SearchModel.h"
#include "engine/Transform.h"
#include "files/TextFile.h"
#include "texts/OsisImport.h"
#include "texts/TextFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace zelvor {
namespace {

namespace fs = std::filesystem;

// Caches each shipped text by file name in a function-local static map, so every test that names
// the same file loads it only once. The returned reference stays valid for the whole run because
// std::map never moves its elements on insert. A failed load is reported through EXPECT_TRUE, but
// the outcome's text is still stored and returned.
const Text& shipped(const char* name)
{
    static std::map<std::string, Text> texts;
    auto found = texts.find(name);
    if (found == texts.end()) {
        TextOutcome outcome = loadTextFile(fs::path(ZELVOR_TEXTS_DIR) / name);
        EXPECT_TRUE(outcome.ok()) << outcome.message;
        found = texts.emplace(name, std::move(outcome.text)).first;
    }
    return found->second;
}

// Per-book totals: the letters are summed from the verse lengths, and the verses are counted one
// by one.
struct BookFigures
{
    std::string id;
    int letters;
    int verses;
};

// Makes one entry per book in header order, then adds each verse to the entry its book index
// selects. This relies on verse.book being an index into text.books, and a book with no verses
// keeps its zeros.
std::vector<BookFigures> figures(const Text& text)
{
    std::vector<BookFigures> books;
    for (const TextBook& book : text.books)
        books.push_back({book.id, 0, 0});
    for (const TextVerse& verse : text.verses) {
        books[static_cast<size_t>(verse.book)].letters += verse.length;
        books[static_cast<size_t>(verse.book)].verses += 1;
    }
    return books;
}

// Equality and printing let EXPECT_EQ compare whole vectors of figures and show a differing book
// as "id letters verses".
bool operator==(const BookFigures& a, const BookFigures& b)
{
    return a.id == b.id && a.letters == b.letters && a.verses == b.verses;
}

std::ostream& operator<<(std::ostream& out, const BookFigures& book)
{
    return out << book.id << " " << book.letters << " " << book.verses;
}

// The letters at skip `skip` from offset `start`.
std::string sequence(const Text& text, int start, int skip, int length)
{
    std::string letters;
    // Reads offsets start, start+skip, start+2*skip and so on. For example, start 5, skip 50 and
    // length 4 read offsets 5, 55, 105 and 155.
    for (int i = 0; i < length; ++i)
        letters += text.letters[static_cast<size_t>(start + i * skip)];
    return letters;
}

// Returns the letter offset where the first verse carrying that book index begins, or -1 when no
// verse has it.
int bookStart(const Text& text, int book)
{
    for (const TextVerse& verse : text.verses) {
        if (verse.book == book)
            return verse.start;
    }
    return -1;
}

TEST(ShippedTexts, HebrewTorahHasTheWlcFigures)
{
    const Text& text = shipped("Tora-WLC.ztx");
    // The five books' letter counts below add up to this total: 78069+63531+44795+63545+54910 =
    // 304850.
    EXPECT_EQ(text.letters.size(), 304850u);
    EXPECT_EQ(figures(text), (std::vector<BookFigures>{{"Gen", 78069, 1533},
                                                       {"Exod", 63531, 1213},
                                                       {"Lev", 44795, 859},
                                                       {"Num", 63545, 1289},
                                                       {"Deut", 54910, 959}}));
    EXPECT_EQ(text.about.direction, WritingDirection::RightToLeft);
    EXPECT_EQ(text.alphabet, hebrewAlphabet());
    EXPECT_EQ(text.books[0].name, "Génesis");
    EXPECT_EQ(text.verseTexts[0], "בראשית ברא אלהים את השמים ואת הארץ");
    EXPECT_NE(text.about.attribution.find("Open Scriptures Hebrew Bible"), std::string::npos);
}

TEST(ShippedTexts, TorahAtSkipFiftyFromTheFirstTavOfGenesisAndExodus)
{
    const Text& text = shipped("Tora-WLC.ztx");
    // Genesis opens BR)$YT: its first tav is its sixth letter; Exodus opens W)LH $MWT: its eighth.
    const int genesis = bookStart(text, 0);
    const int exodus = bookStart(text, 1);
    EXPECT_EQ(text.letters.substr(static_cast<size_t>(genesis), 6), "BR)$YT");
    // The tav sits at genesis+5, so the four letters come from genesis+5, +55, +105 and +155, read
    // in the transliteration.
    EXPECT_EQ(sequence(text, genesis + 5, 50, 4), "TWRH");
    EXPECT_EQ(text.letters.substr(static_cast<size_t>(exodus), 8), "W)LH$MWT");
    EXPECT_EQ(sequence(text, exodus + 7, 50, 4), "TWRH");
}

// The same two sequences found by a primary search of the Hebrew Torah, typed in Hebrew letters or in their
// transliteration, and located in Genesis 1:1 and Exodus 1:1.
TEST(ShippedTexts, APrimarySearchFindsTorahInGenesisAndExodus)
{
    // Constructs a shared copy of the cached text, because loadText takes it as a shared pointer.
    auto text = std::make_shared<const Text>(shipped("Tora-WLC.ztx"));
    SearchModel model;
    model.loadText(text);
    std::string typed;
    // Each Hebrew letter is written as its UTF-8 bytes, and acceptedEntryKey maps it to the
    // transliterated key that the text's alphabet uses.
    for (const char* letter : {"\xD7\xAA", "\xD7\x95", "\xD7\xA8", "\xD7\x94"}) // ת ו ר ה
        typed += acceptedEntryKey(letter, text->alphabet);
    EXPECT_EQ(typed, "TWRH");
    model.setTypedTerm(typed);
    model.setDistanceIndex(distanceIndex(60));
    model.setDirection(Direction::Directa);
    model.runPrimary(false, nullptr);
    // The hits are expected to start one past the zero-based tav offsets of the previous test: +6
    // and +8 here against +5 and +7 there.
    const int genesis = bookStart(*text, 0) + 6;
    const int exodus = bookStart(*text, 1) + 8;
    // For each book, a skip-50 hit must exist at that start, and its location must read as that
    // book's location name followed by "1:1".
    for (const auto& [start, book] : {std::pair{genesis, 0}, std::pair{exodus, 1}}) {
        const auto hit = std::find_if(model.primaryHits().begin(), model.primaryHits().end(),
                                      [start](const Hit& found) { return found.start == start && found.skip == 50; });
        ASSERT_NE(hit, model.primaryHits().end()) << start;
        EXPECT_EQ(locationText(model.resultsStrand(), start, true),
                  model.resultsStrand().bookLocationName(book) + "1:1");
    }
}

TEST(ShippedTexts, KingJamesTorahHasItsFigures)
{
    const Text& text = shipped("Tora-KJV.ztx");
    // The books match the Hebrew verse counts except Numbers, which has 1288 here against 1289.
    // The letters add up as 151840+131764+98919+137870+113983 = 634376.
    EXPECT_EQ(text.letters.size(), 634376u);
    EXPECT_EQ(figures(text), (std::vector<BookFigures>{{"Gen", 151840, 1533},
                                                       {"Exod", 131764, 1213},
                                                       {"Lev", 98919, 859},
                                                       {"Num", 137870, 1288},
                                                       {"Deut", 113983, 959}}));
    EXPECT_EQ(text.alphabet, englishAlphabet());
    EXPECT_EQ(text.letters.substr(0, 16), "inthebeginninggo");
}

TEST(ShippedTexts, HebrewTorahRebuildsFromItsSource)
{
    // When the source folder is absent, the test is skipped rather than failed.
    const fs::path folder = fs::path(ZELVOR_SHARED_DIR) / "corpora/wlc";
    if (!fs::is_directory(folder))
        GTEST_SKIP() << "no está " << folder << ": la reconstrucción del texto hebreo se omite";
    std::vector<SourceFile> files;
    for (const char* book : {"Gen", "Exod", "Lev", "Num", "Deut"}) {
        // Each book's OSIS file is read with a bound of 64 << 20 bytes, that is 64 MiB. A missing
        // or oversized file stops the test.
        const std::optional<std::string> bytes = readBytes(folder / (std::string(book) + ".xml"), 64u << 20);
        ASSERT_TRUE(bytes);
        files.push_back({book, *bytes});
    }
    ImportOptions options;
    // The shipped text's about block is reused, so the rebuilt text can equal the shipped one as a
    // whole, header included.
    options.about = shipped("Tora-WLC.ztx").about;
    const TextOutcome rebuilt = importOsis(files, options);
    ASSERT_TRUE(rebuilt.ok()) << rebuilt.message;
    EXPECT_EQ(rebuilt.text, shipped("Tora-WLC.ztx"));

    // The read forms differ in a few letters; the verses stay.
    options.qere = true;
    const TextOutcome qere = importOsis(files, options);
    ASSERT_TRUE(qere.ok()) << qere.message;
    // 5853 is the sum of the Hebrew verse counts checked above: 1533+1213+859+1289+959.
    EXPECT_EQ(qere.text.verses.size(), 5853u);
    EXPECT_NE(qere.text.letters, rebuilt.text.letters);
}

} // namespace
} // namespace zelvor
