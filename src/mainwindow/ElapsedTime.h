#pragma once

#include <QString>

// The elapsed time of the searches since the last primary search started, counted in clock ticks of one
// second: `Segundos`, `Minutos`, `Horas`.
class ElapsedTime
{
public:
    void reset();
    // One second more.
    void tick();

    int hours() const { return m_horas; }
    int minutes() const { return m_minutos; }
    int seconds() const { return m_segundos; }

    // Two digits for 0..9 ("07"), plain decimal above.
    static QString twoDigits(int value);

private:
    int m_segundos = 0;
    int m_minutos = 0;
    int m_horas = 0;
};
