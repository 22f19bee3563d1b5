// Runs full-range primary searches (distance 25000, "Completa") on the shipped corpus from the main window and
// measures how long the window's event loop goes without serving a 10 ms timer meanwhile; then measures how
// long "&Cancelar" takes to end a search that would run for seconds. Fails when the longest gap reaches 50 ms.
//
//   zelvor_ui_bench [repetitions]      (runs offscreen unless QT_QPA_PLATFORM says otherwise)

#include "mainwindow/TFormZelvor.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr qint64 kLimitMilliseconds = 50;

// Watches the event loop through a 10 ms timer and keeps the longest interval between two of its ticks.
class GapWatch
{
public:
    GapWatch()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, m_sinceTick.restart());
            ++m_ticks;
        });
    }
    void start()
    {
        m_longest = 0;
        m_ticks = 0;
        m_sinceTick.start();
        m_timer.start();
    }
    void stop()
    {
        m_longest = std::max(m_longest, m_sinceTick.elapsed());
        m_timer.stop();
    }
    qint64 longest() const { return m_longest; }
    int ticks() const { return m_ticks; }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_longest = 0;
    int m_ticks = 0;
};

void prepare(TFormZelvor& form, const QString& term)
{
    auto* distance = form.findChild<QComboBox*>("ComboDistancia");
    distance->setCurrentIndex(distance->count() - 1);
    emit distance->activated(distance->currentIndex());
    form.findChild<QLineEdit*>("ETeclado")->setText(term);
}

// Clicks `command`, optionally "&Cancelar" after `cancelAfter` ms, and returns the milliseconds until the
// search's closing step is over.
qint64 runSearch(TFormZelvor& form, int cancelAfter = -1)
{
    QEventLoop loop;
    QObject::connect(&form, &TFormZelvor::searchFinished, &loop, &QEventLoop::quit);
    // A search stopped at 5000 hits says so in a message box; nobody is there to close it.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    closer.start(20);
    QElapsedTimer clock;
    clock.start();
    form.findChild<QPushButton*>("BAceptar")->click();
    if (cancelAfter >= 0) {
        QTimer::singleShot(cancelAfter, [&] {
            clock.restart();
            form.findChild<QPushButton*>("BParar")->click();
        });
    }
    loop.exec();
    return clock.elapsed();
}

qint64 measureShippedCorpus(int repetitions)
{
    TFormZelvor form(QApplication::applicationDirPath());
    form.show();
    form.FormActivate();
    GapWatch watch;
    qint64 longest = 0;
    for (int round = 0; round < repetitions; ++round) {
        for (const QString term : {"MOISES", "ESPIRITU", "JEHOVA", "TIERRA"}) {
            prepare(form, term);
            watch.start();
            const qint64 took = runSearch(form);
            watch.stop();
            longest = std::max(longest, watch.longest());
            std::printf("%-9s %6lld ms search+closing, %4d ticks, longest gap %3lld ms, %s hits\n", qPrintable(term),
                        static_cast<long long>(took), watch.ticks(), static_cast<long long>(watch.longest()),
                        qPrintable(form.findChild<QWidget*>("PCoincidencias")->property("text").toString()));
        }
    }
    return longest;
}

// A strand of 600000 letters a and e: searching nineteen e and an a over it runs for seconds.
qint64 measureCancel()
{
    QTemporaryDir folder;
    QDir(folder.path()).mkpath("Datos");
    QByteArray strand(600000, 'a');
    quint32 state = 12345;
    for (char& letter : strand) {
        state = state * 1664525u + 1013904223u;
        letter = (state >> 16) & 1 ? 'e' : 'a';
    }
    QFile file(folder.filePath("Datos/Biblia.Toh"));
    file.open(QIODevice::WriteOnly);
    file.write(strand);
    file.close();

    TFormZelvor form(folder.path());
    form.show();
    form.FormActivate();
    prepare(form, "EEEEEEEEEEEEEEEEEEEA");
    const qint64 latency = runSearch(form, 300);
    const zelvor::RunReport& report = form.lastRunReport();
    std::printf("Cancelar: search ended %lld ms after the click (%s, %d hits)\n", static_cast<long long>(latency),
                report.cancelled ? "cancelled" : "had already finished", report.found);
    return latency;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The searches record their trials in the user's data folder: the benchmark's go to a test folder.
    QStandardPaths::setTestModeEnabled(true);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

    const qint64 longest = measureShippedCorpus(repetitions);
    measureCancel();
    std::printf("Longest gap between 10 ms ticks while searching: %lld ms (limit %lld ms)\n",
                static_cast<long long>(longest), static_cast<long long>(kLimitMilliseconds));
    return longest < kLimitMilliseconds ? 0 : 1;
}
