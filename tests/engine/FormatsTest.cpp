/*
 * Pins the exact text of the engine's fixed-width formatters: hit lines, term records, location
 * lines, history lines, the 54-character search record, and the cutting and padding helpers
 * beneath them. Each expectation compares a whole string, so any change of field width, fill
 * character or trailing space fails here.
 */
#include "engine/Formats.h"
#include "engine/SearchRecord.h"

#include <gtest/gtest.h>

namespace zelvor {

TEST(HitLines, KeepTheirFixedColumns)
{
    EXPECT_EQ(hitLine(false, 12, 3456, 7), "Dir.  Mtz..12    Ini..3456     Dst..7  ");
    // The term record has one space less than the hit line, both before Dst and at its end, so the
    // two formats cannot share a width.
    EXPECT_EQ(termRecord(false, matrixKey(12), 3456, 7), "Dir.  Mtz..12    Ini..3456    Dst..7 ");
    EXPECT_EQ(hitLine(false, 7, 123, 45), "Dir.  Mtz..7     Ini..123      Dst..45  ");
    // A true first argument writes Inv. instead of Dir.; four-digit Mtz and six-digit Ini values
    // still leave two spaces, while Dst takes as many digits as it needs.
    EXPECT_EQ(termRecord(true, matrixKey(5000), 595042, 24999), "Inv.  Mtz..5000  Ini..595042  Dst..24999 ");
}

TEST(LocationLines, KeepTheLetterColumnForAnyHitNumber)
{
    EXPECT_EQ(locationLine(1, 'c', "G\xE9nesis ....... 0101"), "Matriz .. 1    Letra .. c   G\xE9nesis ....... 0101");
    // The hit number is padded to a fixed width, so the letter sits at the same offset whether the
    // number has one digit or four.
    EXPECT_EQ(locationLine(1234, 'c', "x").find('c'), locationLine(1, 'c', "x").find('c'));
    EXPECT_EQ(locationSeparator(), std::string(48, '-'));
}

TEST(HistoryLines, FollowTheirLayouts)
{
    // Each history line starts with an eight-character code, dot-filled on the left when shorter
    // (d-nr, B-2), and pads the term with dots to 22 characters before the count.
    EXPECT_EQ(primaryHistoryLine("d-nr", "TIERRA", 12), "....d-nr TIERRA................ Coincidencias.. 12");
    EXPECT_EQ(secondaryHistoryLine("mc -c-nr", "TIERRA", 3), "mc -c-nr TIERRA................ Coincidencias.. 3");
    EXPECT_EQ(dateHistoryLine("pc -d-nr", "0305", 7), "pc -d-nr FECHA .0305 .......... Coincidencias.. 7");
    EXPECT_EQ(takeBackHistoryLine(2, "0305  (pc -d-nr)"), ".....B-2 0305  (pc -d-nr)");
    EXPECT_EQ(primaryHistoryLine("c-nr", "ABCDEFGHIJKLMNOPQRST", 1),
              "....c-nr ABCDEFGHIJKLMNOPQRST.. Coincidencias.. 1");
}

TEST(SearchRecords, AreFiftyFourCharacters)
{
    SearchRecord record;
    record.typedTerm = "MOISES";
    record.searchForm = "moises";
    // A default record reads SI, pads the typed term and the search form to 20 characters each,
    // and ends in ten characters of settings whose first four are 0000 when no date is set.
    EXPECT_EQ(searchRecordLine(record), "01SIMOISES              moises              000012720N");
    record.notJoined = true;
    record.typedTerm = "ABCDEFGHIJKLMNOPQRST";
    record.date = "0305";
    record.rule = SecondaryRule::PrimeraCoincidencia;
    record.distanceIndex = 0;
    record.direction = Direction::Inversa;
    record.type = TermType::SinVoc;
    const std::string line = searchRecordLine(record);
    EXPECT_EQ(line.size(), 54u);
    // With notJoined set, SI turns into NO, the 20-character term fills its field with no gap, the
    // date takes the four characters after the form, and the other settings change the digits
    // behind it.
    EXPECT_EQ(line, "01NOABCDEFGHIJKLMNOPQRSTmoises              03050"
                    "0014N");
}

TEST(Fitting, CutsAndPads)
{
    EXPECT_EQ(leftAligned(12, 4), "12  ");
    // leftAligned keeps the leading digits when the number is wider than the field, while paddedTo
    // only grows and leaves a longer string whole.
    EXPECT_EQ(leftAligned(123456, 4), "1234");
    EXPECT_EQ(fitted("abc", 2), "ab");
    EXPECT_EQ(paddedTo("abc", 2, '.'), "abc");
    // trimmed strips spaces, tabs, carriage returns and line feeds from both ends but keeps the
    // inner space.
    EXPECT_EQ(trimmed(" \t x y \r\n"), "x y");
}

} // namespace zelvor
