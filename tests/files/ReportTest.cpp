#include "files/Report.h"
#include "engine/ResultTexts.h"
#include "tests/support/SearchedModel.h"

#include <gtest/gtest.h>

namespace zelvor {

namespace {

const ReportClock kClock{"s\xE1"
                         "bado, 12 de diciembre de 2026",
                         "22:40:01", "00:00:03"};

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
    EXPECT_EQ(lines[7], "Tiempo Procesos . 00:00:03");
    EXPECT_EQ(lines[8], "Hebra Unida ..... Si");
    EXPECT_EQ(lines[12].size(), 73u);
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

TEST(Report, LongLegendsAreCutAtThirty)
{
    const SearchModel model = fixtures::searchedModel({"ABCDEFGHABCDEFGHABCD"});
    const std::vector<std::string> lines = Prepara_Impresion(model, kClock);
    ASSERT_EQ(lines.size(), 57u);
    EXPECT_EQ(lines[16].substr(18, 30), "ABCDEFGHABCDEFGHABCD  (mc -c-n");
    EXPECT_EQ(lines[16].substr(48, 17), " Coincidencias.. ");
    EXPECT_EQ(lines[50], historyLines(model)[1]);
}

TEST(ReportDates, AreWrittenInSpanish)
{
    std::tm when{};
    when.tm_year = 126;
    when.tm_mon = 11;
    when.tm_mday = 6;
    when.tm_wday = 0;
    when.tm_hour = 9;
    when.tm_min = 5;
    when.tm_sec = 7;
    EXPECT_EQ(spanishLongDate(when), "domingo, 6 de diciembre de 2026");
    EXPECT_EQ(clockTime(when), "09:05:07");
    EXPECT_EQ(elapsedText(3725), "01:02:05");
}

} // namespace zelvor
