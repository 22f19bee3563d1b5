/*
 * Keeps the text the main window searches and offers the others in the tool button's menu. The
 * menu is rebuilt from a fresh catalogue each time it opens, with the current choice checked.
 * Picking an entry goes through choose. choose loads a non-corpus file and refuses it if it fails
 * or is too long. Only then does it ask, via hasWork, whether to drop the present work, and it
 * commits the choice and emits textChanged last. caption and banner are derived from the committed
 * choice.
 */
#include "TextCommands.h"

#include "controls/Captions.h"
#include "engine/Strand.h"
#include "engine/Text.h"
#include "mainwindow/MainTexts.h"
#include "mainwindow/Notices.h"
#include "platform/DataFolder.h"
#include "texts/TextFiles.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>

namespace {

const QString kCorpusBanner = QStringLiteral("Biblia en Castellano");
const QString kKeyboard = QStringLiteral("Teclado en pantalla ...");
const QString kClearQuestion = QStringLiteral("Al cambiar de texto se borran las búsquedas y los resultados "
                                              "presentes.\n¿Cambiar a «%1»?");
const QString kTooLarge = QStringLiteral("El texto «%1» tiene más de %2 letras: no se carga.");

QString qt(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

// The menu is parented to the button. InstantPopup makes a click open it directly. Filling it on
// aboutToShow lists files added since the last opening.
TextCommands::TextCommands(QToolButton* button, QWidget* window, const QString& programFolder)
    : QObject(window), m_window(window), m_programFolder(programFolder),
      m_menu(new QMenu(button)), m_choice{std::string(zelvor::kCorpusTextName), {}, false}
{
    m_menu->setObjectName("MTextos");
    button->setMenu(m_menu);
    button->setPopupMode(QToolButton::InstantPopup);
    connect(m_menu, &QMenu::aboutToShow, this, &TextCommands::fillMenu);
}

QString TextCommands::caption() const
{
    if (m_choice.corpusFile())
        return MainTexts::kCaption;
    // On any other text, the name follows the caption after three spaces.
    return MainTexts::kCaption + "   " + qt(m_choice.name);
}

QString TextCommands::banner() const
{
    return m_choice.corpusFile() ? kCorpusBanner : qt(m_choice.name);
}

zelvor::TextCatalogue TextCommands::catalogue() const
{
    return zelvor::listTexts(QFileInfo(m_programFolder).filesystemFilePath(), zelvor::userTextsFolder());
}

// The texts, the one searched checked, the user's own after a separator.
void TextCommands::fillMenu()
{
    // Removes the previous opening's actions, so entries do not pile up on each showing.
    m_menu->clear();
    bool userTexts = false;
    for (const zelvor::TextChoice& choice : catalogue().texts) {
        // The separator is added once, before the first user text met in the catalogue's order.
        if (choice.userText && !userTexts) {
            m_menu->addSeparator();
            userTexts = true;
        }
        QAction* action = m_menu->addAction(qt(choice.name));
        action->setCheckable(true);
        action->setChecked(choice == m_choice);
        // choice is captured by value because the catalogue returned above is a temporary.
        connect(action, &QAction::triggered, this, [this, choice] { choose(choice); });
    }
    // The keyboard entry appears only while a loaded text is held, that is, never on the corpus
    // file.
    if (m_text) {
        m_menu->addSeparator();
        connect(m_menu->addAction(kKeyboard), &QAction::triggered, this, &TextCommands::keyboardRequested);
    }
}

bool TextCommands::choose(const zelvor::TextChoice& choice)
{
    // Picking the current text neither reloads it nor asks the user anything.
    if (choice == m_choice)
        return false;
    // The text stays null for the corpus file, which is what text() reports for it.
    std::shared_ptr<const zelvor::Text> text;
    if (!choice.corpusFile()) {
        zelvor::TextOutcome outcome = zelvor::loadTextFile(choice.file);
        if (!outcome.ok()) {
            Notices::showError(m_window, Captions::kError, qt(outcome.message) + ".");
            return false;
        }
        // A text whose letters exceed kCorpusFileMaxBytes is refused before the user is asked. The
        // current text then stays.
        if (outcome.text.letters.size() > zelvor::kCorpusFileMaxBytes) {
            Notices::showError(m_window, Captions::kError,
                               kTooLarge.arg(qt(choice.name)).arg(zelvor::kCorpusFileMaxBytes));
            return false;
        }
        text = std::make_shared<const zelvor::Text>(std::move(outcome.text));
    }
    // The question comes after loading, so the user is never asked about a file that will be
    // refused. If hasWork is unset, the change goes ahead without a question.
    if (hasWork && hasWork() && !Notices::askToGoOn(m_window, Captions::kNotice, kClearQuestion.arg(qt(choice.name))))
        return false;
    // The choice is committed only after every check has passed, so a refusal at any step leaves
    // m_choice and m_text unchanged.
    m_choice = choice;
    m_text = std::move(text);
    emit textChanged();
    return true;
}
