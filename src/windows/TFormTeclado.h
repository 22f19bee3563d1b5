#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

// The on-screen keyboard of a text's alphabet: one button per letter, in the alphabet's order (the 22 letters of
// Hebrew from alef, laid out right to left for a text written so), and one that erases the last letter. It types
// nothing itself: the main window puts each letter chosen into the term entry. It stays open beside the main
// window while the user types.
class TFormTeclado : public QDialog
{
    Q_OBJECT

public:
    // `letters`: the glyphs, one character each; `keys`: what each letter is typed as (shown as its hint).
    TFormTeclado(const QStringList& letters, const QStringList& keys, bool rightToLeft, QWidget* parent = nullptr);

signals:
    // A letter's button was pressed: its glyph.
    void letterChosen(const QString& letter);
    // "Borrar" was pressed.
    void eraseChosen();
};
