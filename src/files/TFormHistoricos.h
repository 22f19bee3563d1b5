#pragma once

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>

#include <array>

namespace zelvor {
class SearchModel;
}

// The search history window: the ten term slots side by side, each with its legend, search form, number of
// matrices, direct and reverse counts and the records of its term list. Read-only; filled from the model each
// time it becomes active.
class TFormHistoricos : public QDialog
{
    Q_OBJECT

public:
    explicit TFormHistoricos(const zelvor::SearchModel& model, QWidget* parent = nullptr);

    // `FormActivate`: copies the slots and term lists into the window.
    void fill();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct SlotControls
    {
        QLabel* Color = nullptr;
        QLabel* PHebreo = nullptr;
        QLabel* PCont = nullptr;
        QLabel* PD = nullptr;
        QLabel* PI = nullptr;
        QPlainTextEdit* RHM = nullptr;
    };

    void buildSlot(int k);

    const zelvor::SearchModel& m_model;
    std::array<SlotControls, 10> m_slots;
};
