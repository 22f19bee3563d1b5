#pragma once

#include <QDialog>

// The close dialog: the user confirms leaving the program. exec() answers with a Result; the main window keeps
// the answer as `Confirma_Salida`, which the close box leaves as it was.
class TFormCerrar : public QDialog
{
    Q_OBJECT

public:
    enum Result
    {
        Closed = QDialog::Rejected, // the close box or Escape: no answer
        Leave = QDialog::Accepted,  // "&Aceptar"
        Stay                        // "&Cancelar"
    };

    explicit TFormCerrar(QWidget* parent = nullptr);
};
