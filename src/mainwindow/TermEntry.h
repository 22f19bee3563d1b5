#pragma once

#include "engine/Alphabet.h"

#include <QLineEdit>

#include <optional>
#include <string>

// The term entry `ETeclado`: at most 20 characters, each typed key filtered and upper-cased. Only typing
// brings text in: the context menu, drag and drop and pasting are off, so the entry never holds a character
// the search forms cannot use. On a text with an alphabet of its own a typed character is any form of a letter
// (its glyph, a final or accented form, or its key: the transliteration) and the entry shows the letter's glyph
// (a capital where the script has one), right to left for a text written so; the term it holds is still the
// letters' keys (`keys`).
class TermEntry : public QLineEdit
{
    Q_OBJECT

public:
    explicit TermEntry(QWidget* parent = nullptr);

    // The alphabet typed characters go through, or nothing for the corpus file's keys (A..Z, Ñ, 0..9). The entry
    // is emptied.
    void setAlphabet(std::optional<zelvor::Alphabet> alphabet, bool rightToLeft);
    // The term typed, in entry keys (Windows-1252).
    std::string keys() const;
    // Types one character as a key of it would (the on-screen keyboard's letters); nothing while read-only.
    void typeCharacter(const QString& character);
    // Erases the character before the cursor, as Backspace would.
    void eraseLast();

signals:
    // A character key reached the entry, before the filter decides on it (`ETecladoKeyPress`).
    void keyTyped();
    void entered(); // `ETecladoEnter`
    void left();    // `ETecladoExit`

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The character the entry shows for the key `key` of the alphabet.
    QString shown(char key) const;
    // The character the entry holds for typed `text`, or '\0' when the filter discards it.
    char accepted(const QString& text) const;

    std::optional<zelvor::Alphabet> m_alphabet;
};
