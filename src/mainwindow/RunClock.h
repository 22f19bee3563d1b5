#pragma once

#include "files/Report.h"
#include "mainwindow/ElapsedTime.h"

#include <QDateTime>
#include <QString>

// The date and time the main window's status bar shows, and the elapsed time of the searches: the other windows'
// titles take the texts shown, the report the values they were made from.
class RunClock
{
public:
    // Reads the clock; one second more of search time while the clock counts.
    void tick();
    void resetElapsed() { m_elapsed.reset(); }
    // En_Proceso: whether the elapsed time counts, from a search's start to its end, but not while the window asks
    // whether to leave.
    bool counting() const { return m_counting; }
    void setCounting(bool counting) { m_counting = counting; }

    const ElapsedTime& elapsed() const { return m_elapsed; }
    // Empty until the first tick.
    const QString& dateText() const { return m_dateText; }
    const QString& timeText() const { return m_timeText; }
    // The moment of the last tick (the present one before the first) and the elapsed time, for the text report.
    zelvor::ReportClock reportClock() const;

private:
    ElapsedTime m_elapsed;
    bool m_counting = false;
    QDateTime m_now;
    QString m_dateText;
    QString m_timeText;
};
