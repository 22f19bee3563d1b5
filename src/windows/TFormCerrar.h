#pragma once

#include <QDialog>

// The close dialog: the user confirms leaving the program. The answer goes to the main window's
// `Confirma_Salida`: "S" after "&Aceptar", "N" after "&Cancelar"; the close box leaves it as it was.
class TFormCerrar : public QDialog
{
    Q_OBJECT

public:
    // `confirmaSalida` must outlive the dialog.
    explicit TFormCerrar(QString& confirmaSalida, QWidget* parent = nullptr);

private:
    void BAceptarClick();
    void BCancelarClick();

    QString& m_confirmaSalida;
};
