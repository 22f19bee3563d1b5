#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The start dialog: the user confirms that the program should start. The answer goes to the main window's
// `Confirma_Inicio`: "S" after "&Aceptar", "N" after "&Cancelar" or any other way of closing.
class TFormInicio : public QDialog
{
    Q_OBJECT

public:
    // `confirmaInicio` must outlive the dialog; `versionText` is the main window's "v. 3.1".
    TFormInicio(QString& confirmaInicio, const QString& versionText, QWidget* parent = nullptr);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BAceptarClick();
    void BCancelarClick();
    void buildHeader();
    void buildButtons();
    void showTitle();
    void showCredit();

    QString& m_confirmaInicio;
    QLabel* m_panel2;
    QPushButton* m_aceptar;
};
