#pragma once

#include "windows/BibliaControls.h"

#include <QDialog>

#include <functional>

namespace zelvor {
class SearchModel;
}

// The Bible browser: the five books, one at a time, verse by verse, beside the book, chapter and verse of every
// letter of the current primary hits. From it the user can open the matrix window on the current hit.
class TFormBiblia : public QDialog
{
    Q_OBJECT

public:
    // `dateText` and `timeText` are the main window's status bar texts, which the matrix window shows in its
    // title. `model` must outlive the window.
    TFormBiblia(zelvor::SearchModel& model, const QString& dateText, const QString& timeText,
                QWidget* parent = nullptr);

    const BibliaControls& controls() const { return m_c; }

    // Opens the matrix window modally; the tests replace it to avoid a modal loop.
    std::function<void()> openMatrix;

public slots:
    void BMatrizClick();
    void BSalirClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    void showBook(int book);

    zelvor::SearchModel& m_model;
    BibliaControls m_c;
    bool m_shown = false;
};
