#pragma once

#include "mainwindow/SettingBox.h"
#include "mainwindow/TFormZelvor.h"
#include "mainwindow/TermEntry.h"
#include "mainwindow/WindowCommands.h"
#include "tests/mainwindow/TestCorpus.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

// A main window shown on a corpus of the test's own, driven the way a user drives it: typing, choosing from
// the setting boxes and clicking the commands.
class WindowDriver
{
public:
    explicit WindowDriver(const QByteArray& strand) : m_corpus(strand), m_form(prepared(m_corpus.folder()))
    {
        // Windows the commands open are recorded, or handed to the test, instead of running their own loop.
        m_form.windows().showModal = [this](QDialog& window) {
            m_opened << window.objectName();
            if (onModal)
                onModal(window);
        };
        m_form.show();
        if (!QTest::qWaitForWindowExposed(&m_form))
            qWarning("The main window was not exposed");
        m_form.FormActivate();
    }

    TFormZelvor& form() { return m_form; }
    const QStringList& openedWindows() const { return m_opened; }
    std::function<void(QDialog&)> onModal;
    zelvor::SearchModel& model() { return m_form.model(); }

    template <class T> T* find(const QString& name)
    {
        T* found = m_form.findChild<T*>(name);
        if (!found)
            qFatal("No control %s", qPrintable(name));
        return found;
    }
    QLabel* label(const QString& name) { return find<QLabel>(name); }
    QPushButton* button(const QString& name) { return find<QPushButton>(name); }
    QString text(const QString& name) { return label(name)->text(); }
    TermEntry* entry() { return find<TermEntry>("ETeclado"); }
    QListWidget* hitList() { return find<QListWidget>("ListBuscar"); }

    // Types `keys` into the term entry; letters outside ASCII come as the keys of a Spanish keyboard.
    void type(const QString& keys)
    {
        for (const QChar key : keys) {
            if (key.unicode() < 0x80)
                QTest::keyClick(entry(), key.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, entry(), static_cast<Qt::Key>(key.toUpper().unicode()), QString(key),
                                    Qt::NoModifier);
        }
    }
    void clearEntry()
    {
        while (!entry()->text().isEmpty())
            QTest::keyClick(entry(), Qt::Key_Backspace);
    }

    // Picks an item of a setting box with the keyboard, as a user would.
    void choose(const QString& box, int index)
    {
        auto* settings = find<SettingBox>(box);
        QTest::keyClick(settings, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(settings, Qt::Key_Down);
    }

    // Clicks a search command and waits for the search's closing step.
    void runAndWait(const QString& command)
    {
        QSignalSpy finished(&m_form, &TFormZelvor::searchFinished);
        QTest::mouseClick(button(command), Qt::LeftButton);
        if (finished.isEmpty())
            QVERIFY(finished.wait(60000));
    }

    void search(const QString& term, const QString& command = "BAceptar")
    {
        clearEntry();
        type(term);
        runAndWait(command);
    }

    // The folder of the window's ledger of trials: the test's own, empty when the window opens.
    static QString ledgerFolder() { return TrialLedger::defaultFolder(); }

private:
    // The searches record their trials in the user's data folder: a test sends it to a test folder of its own.
    static const QString& prepared(const QString& folder)
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir(ledgerFolder()).removeRecursively();
        return folder;
    }

    QStringList m_opened;
    TestCorpus m_corpus;
    TFormZelvor m_form;
};
