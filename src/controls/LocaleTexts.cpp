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

// Grouped by hand: QLocale::toString leaves a four-digit number whole where the locale wants at least two digits
// before the first separator, as Spanish does.
QString groupedNumber(long long value, const QLocale& locale)
{
    QString digits = QString::number(value);
    const bool negative = digits.startsWith(u'-');
    if (negative)
        digits.remove(0, 1);
    const QString separator = locale.groupSeparator();
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += separator;
        grouped += digits[i];
    }
    return negative ? locale.negativeSign() + grouped : grouped;
}

} // namespace LocaleTexts
