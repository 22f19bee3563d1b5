// The texts a user can choose: the corpus file's first, then those shipped beside the program, then the user's own;
// found by name or file name.

#include "texts/TextCatalogue.h"
#include "platform/Process.h"

#include <gtest/gtest.h>

#include <fstream>
namespace zelvor {
namespace {

namespace fs = std::filesystem;

// A per-process root under the temp folder keeps concurrent test processes apart. remove_all first
// clears whatever an earlier run left.
class TextCatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path() / ("text-catalogue-" + std::to_string(currentProcessId()));
        fs::remove_all(m_root);
        // Shipped texts sit under the program folder's Datos/Textos, while the user's texts sit
        // directly in the user folder.
        fs::create_directories(program() / "Datos" / "Textos");
        fs::create_directories(user());
    }
    void TearDown() override { fs::remove_all(m_root); }

    fs::path program() const { return m_root / "programa"; }
    fs::path user() const { return m_root / "usuario"; }

    // Writes the given first line and one verse line, which is enough for listTexts to take a
    // text's name and language from its header.
    static void write(const fs::path& file, const std::string& firstLine)
    {
        std::ofstream(file, std::ios::binary) << firstLine << "\n{\"libro\":\"Gen\"}\n";
    }
    // A header of format zelvor-texto, version 1, with the given name and language; the language
    // defaults to Hebrew, "he".
    static std::string header(const std::string& name, const std::string& language = "he")
    {
        return R"({"formato":"zelvor-texto","version":1,"nombre":")" + name + R"(","idioma":")" + language + R"("})";
    }

private:
    fs::path m_root;
};

TEST_F(TextCatalogueTest, ListsTheCorpusTheShippedAndTheUsersTexts)
{
    write(program() / "Datos" / "Textos" / "B.ztx", header("Segundo"));
    write(program() / "Datos" / "Textos" / "A.ztx", header("Torá hebrea (WLC)"));
    write(program() / "Datos" / "Textos" / "leeme.txt", header("No es un texto"));
    write(user() / "mio.ztx", header("Mi texto"));
    write(user() / "roto.ztx", "{\"formato\":\"otra cosa\"}");
    // Expected: the corpus entry first, then the shipped A before B in file-name order, with
    // leeme.txt ignored. Then the user's text comes, and roto.ztx, with its foreign format, is
    // listed under skipped with its path.
    const TextCatalogue catalogue = listTexts(program(), user());
    ASSERT_EQ(catalogue.texts.size(), 4u);
    EXPECT_TRUE(catalogue.texts[0].corpusFile());
    EXPECT_EQ(catalogue.texts[0].name, kCorpusTextName);
    EXPECT_EQ(catalogue.texts[1].name, "Torá hebrea (WLC)");
    EXPECT_EQ(catalogue.texts[2].name, "Segundo");
    // The third field is true only for the user's own texts, as the expected entry shows.
    EXPECT_EQ(catalogue.texts[3], (TextChoice{"Mi texto", user() / "mio.ztx", true}));
    ASSERT_EQ(catalogue.skipped.size(), 1u);
    EXPECT_EQ(catalogue.skipped[0].first, user() / "roto.ztx");
}

// The Hebrew Torah comes right after the corpus file's text, before a translation whose file name sorts first.
TEST_F(TextCatalogueTest, TextsInHebrewComeFirstInEachGroup)
{
    // Within each group, Hebrew texts come before the others and then sort by file name. So
    // Tora-WLC and Tora-Zeta come before Tora-KJV, and b.ztx comes before a.ztx.
    write(program() / "Datos" / "Textos" / "Tora-KJV.ztx", header("Torá King James (KJV)", "en"));
    write(program() / "Datos" / "Textos" / "Tora-WLC.ztx", header("Torá hebrea (WLC)"));
    write(program() / "Datos" / "Textos" / "Tora-Zeta.ztx", header("Otra hebrea"));
    write(user() / "a.ztx", header("Mía inglesa", "en"));
    write(user() / "b.ztx", header("Mía hebrea"));
    std::vector<std::string> names;
    for (const TextChoice& text : listTexts(program(), user()).texts)
        names.push_back(text.name);
    EXPECT_EQ(names, (std::vector<std::string>{std::string(kCorpusTextName), "Torá hebrea (WLC)", "Otra hebrea",
                                               "Torá King James (KJV)", "Mía hebrea", "Mía inglesa"}));
}

TEST_F(TextCatalogueTest, FindsATextByItsNameOrItsFile)
{
    write(program() / "Datos" / "Textos" / "Tora-WLC.ztx", header("Torá hebrea (WLC)"));
    const TextCatalogue catalogue = listTexts(program(), user());
    // A lookup matches the shown name or the file name, with or without ".ztx", ignoring case,
    // including accented letters.
    for (const char* name : {"Torá hebrea (WLC)", "torá HEBREA (wlc)", "Tora-WLC", "tora-wlc.ztx"}) {
        const std::optional<TextChoice> found = findText(catalogue, name);
        ASSERT_TRUE(found) << name;
        EXPECT_EQ(found->file.filename(), "Tora-WLC.ztx");
    }
    // The corpus entry is always present, so this lookup needs no check before dereferencing. A
    // missing folder still leaves that one entry, as checked below.
    EXPECT_TRUE(findText(catalogue, kCorpusTextName)->corpusFile());
    EXPECT_FALSE(findText(catalogue, "Vulgata"));
    // Missing folders hold no texts.
    EXPECT_EQ(listTexts(program() / "no", user() / "no").texts.size(), 1u);
}

} // namespace
} // namespace zelvor
