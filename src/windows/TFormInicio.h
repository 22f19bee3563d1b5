#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The start dialog: the user confirms that the program should start. exec() answers QDialog::Accepted after
// "&Aceptar" and QDialog::Rejected after "&Cancelar" or any other way of closing; the main window keeps the answer
// as `Confirma_Inicio`.
class TFormInicio : public QDialog
{
    Q_OBJECT

public:
    // `versionText` is the main window's "v. 3.1".
    explicit TFormInicio(const QString& versionText, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader();
    void buildButtons();
    void showTitle();
    void showCredit();

    QLabel* m_panel2;
    QPushButton* m_aceptar;
};
