/*
 * Joins file access to the text format. Loading reads the bytes under a size limit, parses them
 * with readTextFile and puts the file's name before any refusal. Saving builds the bytes with
 * textFileBytes and writes them through writeFileSafely.
 */
#include "TextFiles.h"

#include "files/TextFile.h"
#include "platform/FileReplace.h"
#include "texts/TextReader.h"
#include "texts/TextWriter.h"

namespace zelvor {

TextOutcome loadTextFile(const std::filesystem::path& file, std::uintmax_t maxBytes)
{
    ReadResult read = readFile(file, maxBytes);
    if (!read.result.ok())
        return refusedText("no se puede leer el fichero de texto «" + file.string() + "»: " + read.result.message);
    TextOutcome outcome = readTextFile(read.bytes);
    if (!outcome.ok())
        outcome.message =
            "el fichero de texto «" + file.string() + "» está dañado o no es de Zelvor: " + outcome.message;
    return outcome;
}

FileResult saveTextFile(const std::filesystem::path& file, const Text& text)
{
    return writeFileSafely(file, textFileBytes(text));
}

} // namespace zelvor
