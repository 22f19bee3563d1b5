#pragma once

#include "files/Report.h"
#include "mainwindow/ElapsedTime.h"

#include <QString>

// The date and time the main window's status bar shows, and the elapsed time of the searches, kept as the texts
// the window shows: the report and the other windows' titles take them from here.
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
    // The clock texts of the text report.
    zelvor::ReportClock reportClock() const;

private:
    ElapsedTime m_elapsed;
    bool m_counting = false;
    QString m_dateText;
    QString m_timeText;
};
