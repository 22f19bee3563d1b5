#pragma once

#include "windows/BibliaControls.h"

#include <QDialog>

#include <functional>

namespace zelvor {
class SearchModel;
struct Text;
} // namespace zelvor

class QComboBox;

// The Bible browser: the five books, one at a time, verse by verse, beside the book, chapter and verse of every
// letter of the current primary hits. From it the user can open the matrix window on the current hit. On a text of
// its own (the results' strand has one) the books are the text's, any number, chosen in a box, and each verse is the
// text's readable one, right-aligned and right to left for a text written so.
class TFormBiblia : public QDialog
{
    Q_OBJECT

public:
    // `model` must outlive the window.
    explicit TFormBiblia(const zelvor::SearchModel& model, QWidget* parent = nullptr);

    const BibliaControls& controls() const { return m_c; }
    // On a text: the box of its books ("CLibros") and the verses of the book chosen ("MTexto"); null otherwise.
    QComboBox* textBooks() const { return m_textBooks; }
    QPlainTextEdit* textVerses() const { return m_textVerses; }

    // Opens the matrix window on the selected hit (" &Matriz"); the main window hands it.
    std::function<void()> openMatrix;

public slots:
    void BMatrizClick();
    void BSalirClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    void showBook(int book);
    // The text of the results, or null for the corpus file.
    const zelvor::Text* text() const;
    void buildTextBrowser(const zelvor::Text& text);
    void showTextBook(int book);
    void mirrorHeading();

    const zelvor::SearchModel& m_model;
    BibliaControls m_c;
    bool m_shown = false;
    QComboBox* m_textBooks = nullptr;
    QPlainTextEdit* m_textVerses = nullptr;
};
