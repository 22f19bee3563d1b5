#pragma once

#include <QTranslator>

// The texts of Qt's own dialogs that Qt's Spanish catalogue (qtbase_es, Qt 6.4) leaves in English: the file
// dialog's "Folder" in its type column, and the print dialog's "Pages", duplex choices and conflict messages. Asked
// before the catalogue, it answers only for these and leaves every other text to it.
class MissingSpanishTexts : public QTranslator
{
    Q_OBJECT

public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
};
