/*
 * Holds the fixed table of the five books and reads a book's verse file from the embedded
 * resources. Its Windows-1252 bytes become a QString with plain "\n" line ends.
 */
#include "BibleBooks.h"

#include "controls/Cp1252Text.h"
#include "windows/AuxResources.h"

#include <QFile>

namespace BibleBooks {

const std::array<Book, kBookCount>& books()
{
    // A function-local static, built on the first call and shared by every later one.
    static const std::array<Book, kBookCount> kBooks = {{
        {"BGenesis", "&Génesis", "MGenesis", "Genesis.txt", "Génesis", 50},
        {"BExodo", "É&xodo", "MExodo", "Exodo.txt", "Éxodo", 40},
        {"BLevitico", "&Levítico", "MLevitico", "Levitico.txt", "Levítico", 27},
        {"BNumeros", "&Números", "MNumeros", "Numeros.txt", "Números", 36},
        {"BDeuteronomio", "&Deuteronomio", "MDeuteronomio", "Deuteronomio.txt", "Deuteronomio", 34},
    }};
    return kBooks;
}

QString chapterCaption(const Book& book)
{
    return QStringLiteral("%1   %2  Capítulos").arg(QString::fromUtf8(book.name)).arg(book.chapters);
}

QString verseLines(const Book& book)
{
    initialiseAuxResources();
    QFile file(QStringLiteral(":/libros/") + QString::fromLatin1(book.file));
    // A missing resource yields an empty string, so the book's text box simply shows nothing.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QString text = Cp1252Text::toQt(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    // Removing every CR turns the file's CR LF into LF.
    text.remove(QLatin1Char('\r'));
    // Only one trailing newline is dropped, so the editor shows no empty line after the last
    // verse.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace BibleBooks
