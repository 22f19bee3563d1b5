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
    const std::string key = Cp1252Text::fromQt(text);
    const char accepted = key.size() == 1 ? zelvor::acceptedEntryKey(key[0]) : '\0';
    if (accepted != '\0' && !isReadOnly())
        insert(Cp1252Text::toQt(std::string_view(&accepted, 1)));
    event->accept();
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
