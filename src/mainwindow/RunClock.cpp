/*
 * Keeps the last clock reading with its locale texts for the status bar, and turns it into std::tm
 * plus elapsed seconds for the report.
 */
#include "RunClock.h"

#include "controls/LocaleTexts.h"

namespace {

std::tm calendarTime(const QDateTime& moment)
{
    std::tm when{};
    // std::tm counts years from 1900, months from 0 and the day of the year from 0, hence the
    // subtractions.
    when.tm_year = moment.date().year() - 1900;
    when.tm_mon = moment.date().month() - 1;
    when.tm_mday = moment.date().day();
    // Sunday is 7 % 7 = 0, and Monday stays 1.
    when.tm_wday = moment.date().dayOfWeek() % 7; // Qt counts Monday 1 to Sunday 7, std::tm Sunday 0 to Saturday 6
    when.tm_yday = moment.date().dayOfYear() - 1;
    when.tm_hour = moment.time().hour();
    when.tm_min = moment.time().minute();
    when.tm_sec = moment.time().second();
    // -1 leaves daylight saving time unknown.
    when.tm_isdst = -1;
    return when;
}

} // namespace

void RunClock::tick()
{
    const QLocale locale = LocaleTexts::displayLocale();
    m_now = QDateTime::currentDateTime();
    m_dateText = LocaleTexts::dateText(m_now.date(), locale);
    m_timeText = LocaleTexts::timeText(m_now.time(), locale);
    if (m_counting)
        m_elapsed.tick();
}

zelvor::ReportClock RunClock::reportClock() const
{
    // For example, 1 h 2 min 5 s gives 3600 + 120 + 5 = 3725.
    const long long seconds = m_elapsed.hours() * 3600LL + m_elapsed.minutes() * 60LL + m_elapsed.seconds();
    // Before the first tick m_now is invalid, so the present moment is used instead.
    return {calendarTime(m_now.isValid() ? m_now : QDateTime::currentDateTime()), seconds};
}
