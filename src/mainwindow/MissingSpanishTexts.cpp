/*
 * Answers Qt's translation lookups from a fixed table of context and English text pairs, searched
 * in order with exact byte comparison. The two optional arguments are ignored, so each pair has a
 * single Spanish form. Any pair not in the table gets a null QString, which Qt takes as no
 * translation here and passes to the translator installed before this one.
 */
#include "MissingSpanishTexts.h"

#include <cstring>

namespace {

// One table row: `context` is the Qt class the text belongs to, `source` its English text byte for
// byte, and `spanish` the UTF-8 replacement.
struct Missing
{
    const char* context;
    const char* source;
    const char* spanish;
};

// Qt's English texts exactly as its sources write them, with their Spanish.
constexpr Missing kMissing[] = {
    {"QAbstractFileIconProvider", "Folder", "Carpeta"},
    {"QAbstractFileIconProvider", "File Folder", "Carpeta de archivos"},
    {"QAbstractFileIconProvider", "Drive", "Unidad"},
    {"QAbstractFileIconProvider", "File", "Archivo"},
    {"QAbstractFileIconProvider", "Shortcut", "Acceso directo"},
    {"QAbstractFileIconProvider", "Alias", "Alias"},
    {"QAbstractFileIconProvider", "Unknown", "Desconocido"},
    {"QPrintSettingsOutput", "Pages", "Páginas"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: "
     "3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Escriba páginas o intervalos separados por comas. Un intervalo son dos números separados por un guion. Por "
     "ejemplo, 3,5-7,9 imprime las páginas 3, 5, 6, 7 y 9."},
    {"QPrintSettingsOutput", "Double Sided Printing", "Impresión a doble cara"},
    {"QPrintSettingsOutput", "Off", "No"},
    {"QPrintSettingsOutput", "Long side binding", "Encuadernado por el lado largo"},
    {"QPrintSettingsOutput", "Short side binding", "Encuadernado por el lado corto"},
    {"QPrintPropertiesWidget", "Advanced", "Avanzado"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "Hay opciones que chocan entre sí. Corríjalas, por favor."},
    {"QPrintDialog", "Printer Properties", "Propiedades de la impresora"},
    {"QPrintDialog", "Job Options", "Opciones del trabajo"},
    {"QPrintDialog", "Page Setup Conflicts", "Conflictos en la configuración de página"},
    {"QPrintDialog", "There are conflicts in page setup options. Do you want to fix them?",
     "Hay opciones de la página que chocan entre sí. ¿Quiere corregirlas?"},
    {"QPrintDialog", "Advanced Option Conflicts", "Conflictos en las opciones avanzadas"},
    {"QPrintDialog", "There are conflicts in some advanced options. Do you want to fix them?",
     "Hay opciones avanzadas que chocan entre sí. ¿Quiere corregirlas?"},
    {"QPrintDialog", "Invalid Pages Definition", "Páginas mal indicadas"},
    {"QPrintDialog",
     "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and "
     "make sure ranges do not intersect with each other.",
     "%1 no está bien escrito. Separe páginas e intervalos con ',', marque los intervalos con '-' y compruebe que "
     "no se solapan."},
    {"QPrintDialog", "Duplex Settings Conflicts", "Conflictos en la impresión a doble cara"},
    {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?",
     "Hay opciones de la impresión a doble cara que chocan entre sí. ¿Quiere corregirlas?"},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     "%1\nNo se encuentra la carpeta.\nCompruebe que el nombre es correcto."},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\nNo se encuentra el archivo.\nCompruebe que el nombre es correcto."},
};

} // namespace

// Placeholders such as %1 stay in the Spanish, so the caller's later arg() call still fills them.
QString MissingSpanishTexts::translate(const char* context, const char* sourceText, const char*, int) const
{
    // strcmp needs both pointers non-null, so a missing context or text gets no answer.
    if (!context || !sourceText)
        return {};
    // A linear scan of a few dozen rows, where the first row matching both fields wins; "Off" is
    // only translated under QPrintSettingsOutput, for example.
    for (const Missing& missing : kMissing) {
        // The Spanish literals hold accented letters such as á, so they are decoded as UTF-8.
        if (std::strcmp(context, missing.context) == 0 && std::strcmp(sourceText, missing.source) == 0)
            return QString::fromUtf8(missing.spanish);
    }
    // Null rather than the source text, so the next translator still gets its turn.
    return {};
}
