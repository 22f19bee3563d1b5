// The pairs of an experiment as an export table: the fields and values of experimentJson's "pares", in its order,
// with an undefined c left empty.

#include "wrrwindow/ExperimentTable.h"
#include "tests/wrr/HebrewAlphabet.h"
#include "wrr/WrrJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace zelvor::wrr {
namespace {

// Builds an experiment result by hand without running the core. It has two pairs: one with c =
// 2/125, and one with m = 4 and c undefined (nullopt). The tallies add only the defined pair, to
// both the full set and the subset, because that pair is marked for the subset.
class ExperimentTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The name is listed in the transliteration "MTNYH" with its Hebrew spelling beside it.
        m_list.persons.push_back({"Matanías", {{"MTNYH", "מתניה", 3, true}}, {{"CDQYHW", "CDQYHW", 4, false}}});
        m_list.persons.push_back({"Otro", {{"BBGGB", "BBGGB", 5, false}}, {{"BBGGT", "BBGGT", 6, false}}});
        m_result.status = ExperimentStatus::Completed;
        m_result.pairs.push_back({0, 0, 0, true, {"MTNYH", "CDQYHW", 36, 15612, {0.190641, 2, 125, 2.0 / 125}}});
        m_result.pairs.push_back({1, 0, 0, false, {"BBGGB", "BBGGT", 9, 12, {0.0, 0, 4, std::nullopt}}});
        m_result.all.add(2, 125);
        m_result.subset.add(2, 125);
        // The statistics are derived from the tallies, so P1..P4 in the JSON match what the table
        // would be built from.
        m_result.statistics = fourStatistics(m_result.all, m_result.subset);
    }

    PairList m_list;
    ExperimentResult m_result;
};

// Every cell is checked against the JSON value under the same key, and the table's columns must
// equal the JSON pair's keys in order.
TEST_F(ExperimentTableTest, HoldsTheFieldsOfTheJsonPairsInTheirOrder)
{
    const Alphabet alphabet = fixtures::hebrewAlphabet();
    const ExportTable table = experimentTable(m_result, m_list, alphabet);
    EXPECT_EQ(table.name, "pares");
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(experimentJson(m_result, m_list, alphabet));
    ASSERT_EQ(table.rows.size(), json["pares"].size());
    for (size_t row = 0; row < table.rows.size(); ++row) {
        const nlohmann::ordered_json& pair = json["pares"][row];
        std::vector<std::string> keys;
        for (const auto& [key, value] : pair.items())
            keys.push_back(key);
        EXPECT_EQ(table.columns, keys);
        for (size_t column = 0; column < keys.size(); ++column) {
            const ExportValue& cell = table.rows[row][column];
            const nlohmann::ordered_json& value = pair[keys[column]];
            // Type mapping: null becomes an empty monostate, a boolean becomes the integer 1 or 0,
            // an integer stays long long, any other number is a double, and the rest is a string.
            if (value.is_null())
                EXPECT_TRUE(std::holds_alternative<std::monostate>(cell)) << keys[column];
            else if (value.is_boolean())
                EXPECT_EQ(std::get<long long>(cell), value.get<bool>() ? 1 : 0) << keys[column];
            else if (value.is_number_integer())
                EXPECT_EQ(std::get<long long>(cell), value.get<long long>()) << keys[column];
            else if (value.is_number())
                EXPECT_EQ(std::get<double>(cell), value.get<double>()) << keys[column];
            else
                EXPECT_EQ(std::get<std::string>(cell), value.get<std::string>()) << keys[column];
        }
    }
    // The words in the transliteration, the undefined c empty.
    EXPECT_EQ(std::get<std::string>(table.rows[0][1]), "MTNYH");
    // Column 9 is c: 2/125 as a double in the first row, empty in the second where c is undefined.
    EXPECT_EQ(std::get<double>(table.rows[0][9]), 2.0 / 125);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(table.rows[1][9]));
}

// Standard CSV with CRLF line ends. The subset flag is written as 1/0, c = 2/125 as 0.016, Ω of
// 0.0 as "0", and the undefined c as nothing after the final comma.
TEST_F(ExperimentTableTest, WritesAsCsvWithAnEmptyFieldForAnUndefinedC)
{
    const std::string csv = csvText(experimentTable(m_result, m_list, fixtures::hebrewAlphabet()));
    EXPECT_EQ(csv, "persona,nombre,fecha,subconjunto,D1,D2,omega,v,m,c\r\n"
                   "Matanías,MTNYH,CDQYHW,1,36,15612,0.190641,2,125,0.016\r\n"
                   "Otro,BBGGB,BBGGT,0,9,12,0,0,4,\r\n");
}

} // namespace
} // namespace zelvor::wrr
