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
    // `model` must outlive the window.
    explicit TFormBiblia(const zelvor::SearchModel& model, QWidget* parent = nullptr);

    const BibliaControls& controls() const { return m_c; }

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

    const zelvor::SearchModel& m_model;
    BibliaControls m_c;
    bool m_shown = false;
};
