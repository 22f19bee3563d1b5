#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers modal windows from the test: a polling timer, started before the window opens, waits until a window
// of type T is the active modal widget and hands it to `answer`.
template <class T> void answerNextModal(std::function<void(T*)> answer)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(modal);
        }
    });
    poll->start();
}

// Clicks the push button called `name` on the next modal window of type T.
template <class T> void clickOnNextModal(const QString& name)
{
    answerNextModal<T>([name](T* modal) { modal->template findChild<QPushButton*>(name)->click(); });
}

// Records "caption|text" of every message box that opens while it lives, and closes each with OK.
class MessageLog
{
public:
    MessageLog()
    {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                m_entries.append(box->windowTitle() + "|" + box->text());
                box->button(QMessageBox::Ok)->click();
            }
        });
        m_poll.start();
    }

    const QStringList& entries() const { return m_entries; }

private:
    QTimer m_poll;
    QStringList m_entries;
};
