/*
 * Formats a signed count with a separator before every group of three digits counted from the
 * right, built by hand from the plain decimal digits.
 */
#include "GroupedCount.h"

#include "controls/LocaleTexts.h"

QString groupedCount(long long value, const QLocale& locale)
{
    QString digits = QString::number(value);
    const bool negative = digits.startsWith(u'-');
    if (negative)
        digits.remove(0, 1);
    const QString separator = locale.groupSeparator();
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // For 4040 the digits number 4; at i = 1 three digits remain, so the result is "4" +
        // separator + "040".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += separator;
        grouped += digits[i];
    }
    // The sign is put back in the locale's own form, ahead of the grouped digits.
    return negative ? locale.negativeSign() + grouped : grouped;
}

QString groupedCount(long long value)
{
    return groupedCount(value, LocaleTexts::displayLocale());
}
