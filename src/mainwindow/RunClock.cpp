#include "RunClock.h"

#include "controls/Cp1252Text.h"
#include "controls/LocaleTexts.h"

#include <QDateTime>

void RunClock::tick()
{
    const QLocale locale = LocaleTexts::displayLocale();
    const QDateTime now = QDateTime::currentDateTime();
    m_dateText = LocaleTexts::dateText(now.date(), locale);
    m_timeText = LocaleTexts::timeText(now.time(), locale);
    if (m_counting)
        m_elapsed.tick();
}

zelvor::ReportClock RunClock::reportClock() const
{
    const QString elapsed = ElapsedTime::twoDigits(m_elapsed.hours()) + ":" +
                            ElapsedTime::twoDigits(m_elapsed.minutes()) + ":" +
                            ElapsedTime::twoDigits(m_elapsed.seconds());
    return {Cp1252Text::fromQt(m_dateText), Cp1252Text::fromQt(m_timeText), Cp1252Text::fromQt(elapsed)};
}
