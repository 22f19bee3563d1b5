// zelvor-texto as its command line runs it: info's JSON, importar writing a file that info then reads, and every
// refusal ending with exit code 2, a Spanish message and no file.

#include "platform/Process.h"
#include "texttool/TextToolRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zelvor::texttool {
namespace {

namespace fs = std::filesystem;

// ToolRun holds what one run of the tool produced: its exit code and the full text it wrote to
// standard output and to standard error, kept apart so each test can check them separately.
struct ToolRun
{
    int exitCode = 0;
    std::string out;
    std::string err;
};

// Runs runTextTool in this process with two string streams in place of the console, so no
// executable is started; the arguments are the ones that follow the program name on a command
// line.
ToolRun tool(const std::vector<std::string>& arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    const int code = runTextTool(arguments, out, err);
    return {code, out.str(), err.str()};
}

class TextTool : public testing::Test
{
protected:
    void SetUp() override
    {
        // The folder is named after the process id, so test processes running at the same time do
        // not share it. Every test in this process reuses the same name, which is why TearDown
        // removes the whole folder each time.
        m_folder = fs::temp_directory_path() / ("zelvor-texto-" + std::to_string(currentProcessId()));
        fs::create_directories(m_folder);
    }
    // Removes the folder recursively, together with any file the tool wrote into it.
    void TearDown() override { fs::remove_all(m_folder); }

    // Writes the bytes in binary mode so line endings are not translated. The temporary stream
    // closes at the end of its statement, so the file is complete before its path is returned as a
    // tool argument.
    std::string write(const std::string& name, const std::string& bytes) const
    {
        const fs::path file = m_folder / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }
    // Only builds the path and creates nothing, for outputs the tool is expected to write, or is
    // expected not to write.
    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    fs::path m_folder;
};

TEST_F(TextTool, InfoPrintsTheFiguresOfAText)
{
    const ToolRun run = tool({"info", std::string(ZELVOR_TEXTS_DIR) + "/Tora-WLC.ztx"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // ordered_json keeps the keys in the order the tool printed them, so the key list below checks
    // that order and not just which keys are present.
    const nlohmann::ordered_json info = nlohmann::ordered_json::parse(run.out);
    std::vector<std::string> keys;
    for (const auto& item : info.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"nombre", "idioma", "direccion", "alfabeto", "letras", "sha256", "libros"}));
    EXPECT_EQ(info["direccion"], "rtl");
    EXPECT_EQ(info["alfabeto"], "אבגדהוזחטיכלמנסעפצקרשת");
    EXPECT_EQ(info["letras"], 304850);
    EXPECT_EQ(info["libros"][0],
              nlohmann::ordered_json::parse(R"({"id":"Gen","nombre":"Génesis","letras":78069,"versiculos":1533})"));
    // A SHA-256 digest written in hex takes 64 characters: 32 bytes at two characters each.
    EXPECT_EQ(info["sha256"].get<std::string>().size(), 64u);
    // A single newline means the whole JSON is printed on one line and then ended with a newline.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1);
}

TEST_F(TextTool, ImportsASimpleTextThatInfoThenReads)
{
    // Each line of the simple format gives a book, chapter:verse and then the text of that verse.
    const std::string input = write("rv.txt", "Gen 1:1 En el principio\nGen 1:2 Y la tierra\n");
    const std::string output = path("rv.ztx");
    const ToolRun run = tool({"importar", "--formato", "simple", "--nombre", "Prueba", "--idioma", "es", "--licencia",
                              "libre", "--salida", output, input});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Leyendo"), std::string::npos);
    // The letters count only the verse text: "En el principio" has 13 letters and "Y la tierra"
    // has 9, which makes 22. Both verses are in Gen, so there is 1 book and 2 verses.
    EXPECT_NE(run.err.find("22 letras, 1 libro, 2 versículos"), std::string::npos) << run.err;
    const ToolRun info = tool({"info", output});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    EXPECT_NE(info.out.find("\"nombre\":\"Prueba\""), std::string::npos);

    // The same input gives the same file, byte for byte.
    std::ifstream first(output, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(first)), {});
    // A second import of the same input with the same options goes to another file, and the two
    // files must match byte for byte, so the output depends only on the input and the options.
    ASSERT_EQ(tool({"importar", "--formato", "simple", "--nombre", "Prueba", "--idioma", "es", "--licencia", "libre",
                    "--salida", path("again.ztx"), input})
                  .exitCode,
              0);
    std::ifstream second(path("again.ztx"), std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(second)), {}), bytes);
}

TEST_F(TextTool, MalformedInputIsRefusedWithItsLineAndNothingIsWritten)
{
    const std::string input = write("mc.txt", "1 1 1 BR)$YT\n1 1 2 BR)$Yx\n");
    const std::string output = path("out.ztx");
    const ToolRun run =
        tool({"importar", "--formato", "mc", "--nombre", "K", "--libros", "Gen", "--salida", output, input});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("zelvor-texto: No se puede importar el texto: «" + input +
                           "», línea 2: el carácter «x» no es una letra de la transliteración."),
              std::string::npos)
        << run.err;
    // After the refusal no output file may exist, not even a partial one.
    EXPECT_FALSE(fs::exists(output));
}

// name becomes the suffix of the test's name, so it may only use characters allowed in a gtest
// name.
struct ArgumentCase
{
    const char* name;
    std::vector<std::string> arguments;
    std::string message;
};

class ToolArguments : public testing::TestWithParam<ArgumentCase>
{};

// Each refusal must exit with 2, write exactly the program prefix, the message and one newline to
// standard error, and write nothing to standard output.
TEST_P(ToolArguments, AreRefusedWithExitCodeTwo)
{
    const ToolRun run = tool(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "zelvor-texto: " + GetParam().message + "\n");
    EXPECT_TRUE(run.out.empty());
}

// Several cases show when checks happen. BadFormat and UnknownBook give no --nombre or --salida,
// yet they get the format or book message, so those values are checked while the options are read.
// ModuleNotPlain expects the escape byte printed as \x1B, so control characters are escaped before
// they are shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolArguments,
    testing::Values(
        ArgumentCase{"NoCommand", {}, "Falta la orden: importar o info (--ayuda para ver el uso)."},
        ArgumentCase{"UnknownCommand", {"borrar"}, "Orden desconocida: «borrar» (importar o info)."},
        ArgumentCase{"UnknownOption", {"importar", "--rapido"}, "Opción desconocida: «--rapido»."},
        ArgumentCase{"NoFormat",
                     {"importar", "--nombre", "x", "--salida", "o", "i"},
                     "importar necesita --formato osis|mc|sword|simple."},
        ArgumentCase{
            "BadFormat", {"importar", "--formato", "usfm"}, "--formato admite osis, mc, sword o simple, no «usfm»."},
        ArgumentCase{"NoName",
                     {"importar", "--formato", "osis", "--salida", "o", "i"},
                     "importar necesita --nombre con el nombre del texto."},
        ArgumentCase{"NoOutput",
                     {"importar", "--formato", "osis", "--nombre", "x", "i"},
                     "importar necesita --salida con el fichero que escribir."},
        ArgumentCase{"NoInput",
                     {"importar", "--formato", "osis", "--nombre", "x", "--salida", "o"},
                     "Faltan los ficheros que importar."},
        ArgumentCase{"TwoModules",
                     {"importar", "--formato", "sword", "--nombre", "x", "--salida", "o", "a", "b"},
                     "sword importa un solo módulo."},
        ArgumentCase{"QereWithMc",
                     {"importar", "--formato", "mc", "--qere", "--nombre", "x", "--salida", "o", "a"},
                     "--qere solo vale con --formato osis."},
        ArgumentCase{"UnknownBook",
                     {"importar", "--libros", "Gen,Exo"},
                     "--libros: «Exo» no es el id OSIS de uno de los 66 libros (Gen, Exod, Lev, Num, Deut, ... Rev)."},
        ArgumentCase{"BookTwice", {"importar", "--libros", "Gen,Gen"}, "--libros: el libro «Gen» está repetido."},
        ArgumentCase{"UnknownLanguage",
                     {"importar", "--formato", "simple", "--idioma", "grc", "--nombre", "x", "--salida", "o", "a"},
                     "--idioma admite he, en, es, no «grc»."},
        ArgumentCase{"ModuleNotPlain",
                     {"importar", "--formato", "sword", "--nombre", "x", "--salida", "o", "kjv;\x1b[2J"},
                     "No se puede importar el texto: «kjv;\\x1B[2J» no es un nombre de módulo SWORD (letras, cifras "
                     "y _, hasta 64)."},
        ArgumentCase{"MissingInput",
                     {"importar", "--formato", "osis", "--nombre", "x", "--salida", "o", "/no/such/Gen.xml"},
                     "No se puede leer «/no/such/Gen.xml»: el fichero no existe."},
        ArgumentCase{"InfoTwoFiles", {"info", "a", "b"}, "info necesita exactamente un fichero de texto."}),
    [](const testing::TestParamInfo<ArgumentCase>& info) { return std::string(info.param.name); });

TEST_F(TextTool, InfoRefusesADamagedFile)
{
    const std::string file = write("bad.ztx", "{\"formato\":\"zelvor-texto\",\"version\":1}\n");
    const ToolRun run = tool({"info", file});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "zelvor-texto: el fichero de texto «" + file +
                           "» está dañado o no es de Zelvor: línea 1, campo «nombre»: falta.\n");
}

// Help is not a refusal: it exits with 0 and is written to standard output, not to standard error.
TEST_F(TextTool, HelpGoesToStandardOutput)
{
    const ToolRun run = tool({"--ayuda"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("zelvor-texto importar"), std::string::npos);
}

} // namespace
} // namespace zelvor::texttool
