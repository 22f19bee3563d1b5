#include "LocaleTexts.h"

#include <QRegularExpression>

namespace LocaleTexts {

QLocale displayLocale()
{
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return QLocale(QLocale::Spanish, QLocale::Spain);
    return system;
}

QString dateText(const QDate& date, const QLocale& locale)
{
    return locale.toString(date, QStringLiteral("dddd, d 'de' MMMM 'de' yyyy"));
}

QString timeText(const QTime& time, const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    static const QRegularExpression zone(QStringLiteral("\\s*\\(?t+\\)?"));
    format.remove(zone);
    return locale.toString(time, format.trimmed());
}

QString groupedNumber(int value, const QLocale& locale)
{
    QLocale grouped = locale;
    grouped.setNumberOptions(grouped.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouped.toString(value);
}

} // namespace LocaleTexts
