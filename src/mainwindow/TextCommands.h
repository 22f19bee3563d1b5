#pragma once

#include "texts/TextCatalogue.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QMenu;
class QToolButton;
class QWidget;

namespace zelvor {
struct Text;
}

// The text the main window searches: the corpus file's (Datos/Biblia.Toh) until the user chooses another from the
// catalogue (the shipped texts and the user's own) in the menu of the tool bar's text button. The choice lasts for
// the run. Changing the text clears the window's work, so the user is asked first when there is any.
class TextCommands : public QObject
{
    Q_OBJECT

public:
    // `button` gets the menu of texts; `programFolder` holds Datos/Textos.
    TextCommands(QToolButton* button, QWidget* window, const QString& programFolder);

    // The chosen text, or null while the corpus file is searched.
    const std::shared_ptr<const zelvor::Text>& text() const { return m_text; }
    const zelvor::TextChoice& choice() const { return m_choice; }
    // The window's caption: " Zelvor." on the corpus file, the text's name after it on any other.
    QString caption() const;
    // The banner of the tool bar: "Biblia en Castellano" on the corpus file, the text's name on any other.
    QString banner() const;

    // The texts to choose from now: listed again each time, so that a file the user has just added appears.
    zelvor::TextCatalogue catalogue() const;
    // Chooses `choice`. Choosing the text searched does nothing. A text file that cannot be loaded is refused with
    // its message and the text searched stays; so does everything when the user, asked because `hasWork` says the
    // window holds work, declines. Returns whether the text changed (and `textChanged` was emitted).
    bool choose(const zelvor::TextChoice& choice);

    // Whether the window holds work a change of text would clear; asked before every change.
    std::function<bool()> hasWork;

signals:
    // Another text was chosen and the user agreed to leave the present work: the window starts afresh on it.
    void textChanged();
    // "Teclado en pantalla", offered in the menu on a text with an alphabet of its own.
    void keyboardRequested();

private:
    void fillMenu();

    QWidget* m_window;
    QString m_programFolder;
    QMenu* m_menu;
    zelvor::TextChoice m_choice;
    std::shared_ptr<const zelvor::Text> m_text;
};
