#include "TermEntry.h"

#include "controls/Cp1252Text.h"
#include "engine/Transform.h"

#include <QKeyEvent>

TermEntry::TermEntry(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(20);
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
}

void TermEntry::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    // Keys without a character (arrows, Home, Delete, ...) edit as usual; Tab moves the focus.
    if (text.isEmpty() || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // With Alt, Control or Meta a key is a command, not typing: the mnemonic of a disabled button (Alt+P for
    // "&Primaria HSU") reaches the entry with its letter as text and must not type it. The parent may still
    // take the key.
    if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) {
        event->ignore();
        return;
    }
    emit keyTyped();
    if (event->key() == Qt::Key_Backspace) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const char key = accepted(text);
    if (key != '\0' && !isReadOnly())
        insert(shown(key));
    event->accept();
}

char TermEntry::accepted(const QString& text) const
{
    if (m_alphabet)
        return text.size() <= 2 ? zelvor::acceptedEntryKey(text.toStdString(), *m_alphabet) : '\0';
    const std::string key = Cp1252Text::fromQt(text);
    return key.size() == 1 ? zelvor::acceptedEntryKey(key[0]) : '\0';
}

void TermEntry::typeCharacter(const QString& character)
{
    if (isReadOnly() || !isEnabled())
        return;
    emit keyTyped();
    if (const char key = accepted(character); key != '\0')
        insert(shown(key));
}

void TermEntry::eraseLast()
{
    if (isReadOnly() || !isEnabled())
        return;
    emit keyTyped();
    backspace();
}

void TermEntry::setAlphabet(std::optional<zelvor::Alphabet> alphabet, bool rightToLeft)
{
    m_alphabet = std::move(alphabet);
    setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    clear();
}

QString TermEntry::shown(char key) const
{
    if (!m_alphabet)
        return Cp1252Text::toQt(std::string_view(&key, 1));
    return QString::fromStdString(m_alphabet->glyphsOfKeys(std::string_view(&key, 1))).toUpper();
}

std::string TermEntry::keys() const
{
    const QString typed = text();
    if (!m_alphabet)
        return Cp1252Text::fromQt(typed);
    std::string keys;
    for (const uint character : typed.toUcs4()) {
        const std::string utf8 = QString::fromUcs4(reinterpret_cast<const char32_t*>(&character), 1).toStdString();
        if (const char key = zelvor::acceptedEntryKey(utf8, *m_alphabet); key != '\0')
            keys += key;
    }
    return keys;
}

void TermEntry::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit entered();
}

void TermEntry::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit left();
}
