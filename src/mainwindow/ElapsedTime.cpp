/*
 * Counts one-second ticks into minutes and hours, carrying at 60 (59 seconds plus one tick becomes
 * 0 seconds and one more minute); hours grow without bound. twoDigits zero-pads only values below
 * 10, so 123 stays "123".
 */
#include "ElapsedTime.h"

void ElapsedTime::reset()
{
    m_segundos = 0;
    m_minutos = 0;
    m_horas = 0;
}

void ElapsedTime::tick()
{
    ++m_segundos;
    if (m_segundos > 59) {
        m_segundos = 0;
        ++m_minutos;
    }
    if (m_minutos > 59) {
        m_minutos = 0;
        ++m_horas;
    }
}

QString ElapsedTime::twoDigits(int value)
{
    return QString::number(value).rightJustified(2, '0');
}
