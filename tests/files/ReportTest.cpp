/*
 * Checks the printable report that Prepara_Impresion builds from a searched model and a
 * ReportClock: a list of fixed-width lines framed by 73-character rules, whose legends and forms
 * sit in 30-character columns. It also checks the date, clock and elapsed-time texts the report
 * uses. Its date and time come from the clock's std::tm, and its process time from the clock's
 * seconds.
 */
#include "files/Report.h"
#include "engine/ResultTexts.h"
#include "tests/support/SearchedModel.h"

#include <gtest/gtest.h>

#include <ctime>
#include <ostream>
#include <string>

namespace zelvor {

namespace {

// Fills std::tm by its own conventions: years counted from 1900 and months from 0. The weekday is
// set by hand and nothing here normalizes the struct, so each caller must give the true weekday
// for its date.
std::tm moment(int year, int month, int day, int weekday, int hour, int minute, int second)
{
    std::tm when{};
    when.tm_year = year - 1900;
    when.tm_mon = month - 1;
    when.tm_mday = day;
    when.tm_wday = weekday;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_sec = second;
    return when;
}

// Saturday 12 December 2026, 22:40:01, three seconds of searches.
const ReportClock kClock{moment(2026, 12, 12, 6, 22, 40, 1), 3};

} // namespace

TEST(Report, APrimaryOnlyReportHasFiftySixLines)
{
    const SearchModel model = fixtures::searchedModel();
    const std::vector<std::string> lines = Prepara_Impresion(model, kClock);
    ASSERT_EQ(lines.size(), 56u);
    EXPECT_EQ(lines[0], " ");
    EXPECT_EQ(lines[1], std::string(73, '*'));
    EXPECT_EQ(lines[2], "* Zelvor            * C\xF3"
                        "digos Ocultos en la Biblia *   Tamrix Software. *");
    EXPECT_EQ(lines[2].size(), 73u);
    EXPECT_EQ(lines[5], "Fecha ........... s\xE1"
                        "bado, 12 de diciembre de 2026");
    EXPECT_EQ(lines[6], "Hora ............ 22:40:01");
    // The 3 seconds of kClock, written as hours, minutes and seconds.
    EXPECT_EQ(lines[7], "Tiempo Procesos . 00:00:03");
    EXPECT_EQ(lines[8], "Hebra Unida ..... Si");
    EXPECT_EQ(lines[12].size(), 73u);
    // The legend "ABC (c-nr)" is 10 characters, padded with 20 blanks to fill the 30-character
    // column before the count.
    EXPECT_EQ(lines[15], "Primaria ........ " + std::string("ABC (c-nr)").append(20, ' ') + " Coincidencias.. " +
                             std::to_string(*model.slot(1).count));
    EXPECT_EQ(lines[16], "Secundaria 02 ... " + std::string(30, ' ') + " Coincidencias.. ");
    EXPECT_EQ(lines[24], "Secundaria 10 ... " + std::string(30, ' ') + " Coincidencias.. ");
    EXPECT_EQ(lines[31], "Primaria ........ abc" + std::string(27, ' ') + " Coincidencias.. " +
                             std::to_string(*model.slot(1).count));
    EXPECT_EQ(lines[42], "Tot. Caracteres . 3");
    EXPECT_EQ(lines[46], "*                         Hist\xF3rico de B\xFAsquedas                        *");
    EXPECT_EQ(lines[49], historyLines(model)[0]);
    EXPECT_EQ(lines[50], " ");
    EXPECT_EQ(lines[53], "*                         Comentarios Personales                        *");
    EXPECT_EQ(lines[55], " ");
}

// One secondary term adds a second history line, so the report grows to 57 lines. Its legend, 20
// letters plus "  (mc -c-nr)", is 32 characters, and the column keeps 30 of them from column 18,
// right after "Secundaria 02 ... ".
TEST(Report, LongLegendsAreCutAtThirty)
{
    const SearchModel model = fixtures::searchedModel({"ABCDEFGHABCDEFGHABCD"});
    const std::vector<std::string> lines = Prepara_Impresion(model, kClock);
    ASSERT_EQ(lines.size(), 57u);
    EXPECT_EQ(lines[16].substr(18, 30), "ABCDEFGHABCDEFGHABCD  (mc -c-n");
    EXPECT_EQ(lines[16].substr(48, 17), " Coincidencias.. ");
    EXPECT_EQ(lines[50], historyLines(model)[1]);
}

struct ClockCase
{
    const char* name;
    std::tm when;
    std::string date;
    std::string time;
};

void PrintTo(const ClockCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReportDates : public testing::TestWithParam<ClockCase>
{};

// The date and time the status bar shows under a Spanish locale: the day and month names in full, the hour
// without a leading zero.
TEST_P(ReportDates, AreWrittenAsTheSpanishStatusBarShowsThem)
{
    EXPECT_EQ(spanishLongDate(GetParam().when), GetParam().date);
    EXPECT_EQ(clockTime(GetParam().when), GetParam().time);
}

// The cases cover a minute with a leading zero, midnight shown as hour 0, a two-digit hour, and
// accented day names.
INSTANTIATE_TEST_SUITE_P(
    Moments, ReportDates,
    testing::Values(ClockCase{"Sunday", moment(2026, 12, 6, 0, 9, 5, 7), "domingo, 6 de diciembre de 2026", "9:05:07"},
                    ClockCase{"Midnight", moment(2027, 1, 1, 5, 0, 0, 0), "viernes, 1 de enero de 2027", "0:00:00"},
                    ClockCase{"Wednesday", moment(2026, 9, 30, 3, 23, 59, 59), "mi\xE9rcoles, 30 de septiembre de 2026",
                              "23:59:59"},
                    ClockCase{"Saturday", moment(2026, 12, 12, 6, 10, 0, 9),
                              "s\xE1"
                              "bado, 12 de diciembre de 2026",
                              "10:00:09"}),
    [](const testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

TEST(ReportElapsedTime, HasTwoDigitsPerFieldAndMoreHoursWhenNeeded)
{
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. 100 hours widen the hour field to three
    // digits rather than wrapping.
    EXPECT_EQ(elapsedText(0), "00:00:00");
    EXPECT_EQ(elapsedText(3725), "01:02:05");
    EXPECT_EQ(elapsedText(100 * 3600 + 59), "100:00:59");
}

} // namespace zelvor
