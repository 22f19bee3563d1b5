#pragma once

// What the ledger's tests share: entries of each kind, a folder of its own for each test, and the bytes of files.

#include "platform/Process.h"
#include "platform/Sha256.h"
#include "stats/Ledger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace zelvor::fixtures {

inline std::string readBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

inline std::vector<std::string> linesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A folder of its own for each test, removed afterwards.
class LedgerFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        // A parameterised test's name holds a '/', which would leave the folder above it behind.
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        m_folder = std::filesystem::temp_directory_path() /
                   ("zelvor-ledger-" + std::to_string(currentProcessId()) + "-" + name);
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path file(const std::string& name = "ensayos.jsonl") const { return m_folder / name; }

    std::filesystem::path m_folder;
};

inline LedgerEntry termEntry(const std::string& term, double p)
{
    LedgerEntry entry;
    entry.time = "2024-06-11T09:30:05Z";
    entry.strandSha256 = sha256Hex("abcabcabca");
    entry.kind = TrialKind::Termino;
    entry.terms = {term};
    entry.direction = Direction::Completa;
    entry.minSkip = 2;
    entry.maxDistance = 25000;
    entry.transformation = TermType::Normal;
    entry.statistic = "X";
    entry.value = 4;
    entry.p = p;
    return entry;
}

inline LedgerEntry matrixEntry()
{
    LedgerEntry entry = termEntry("tora", 0.0123);
    entry.kind = TrialKind::Matriz;
    entry.terms = {"tora", "dios", "a\xF1o"}; // año, in Windows-1252
    entry.direction = Direction::Inversa;
    entry.transformation = TermType::SinVoc;
    entry.statistic = "score";
    entry.value = 0.1 + 0.2; // 0.30000000000000004: every digit must survive
    entry.p = 1e-300;
    entry.pCharged = 5e-297;
    entry.hits = 5000;
    return entry;
}

inline LedgerEntry controlEntry()
{
    LedgerEntry entry = termEntry("moises", 1.0 / 1001.0);
    entry.kind = TrialKind::Control;
    entry.control = "letras";
    entry.controlRuns = 1000;
    entry.seed = std::numeric_limits<uint64_t>::max() - 58; // beyond a double's 53 bits: every digit must survive
    entry.session = "9f86d081884c7d65";
    entry.minSkip = 1;
    entry.transformation = TermType::AZ;
    return entry;
}

// A word-pair experiment over a list, with its permutation test.
inline LedgerEntry experimentEntry()
{
    LedgerEntry entry = termEntry("", 4.0 * 12.0 / 1000001.0);
    entry.kind = TrialKind::Experimento;
    entry.terms = {};
    entry.maxDistance = 15612;
    entry.statistic = "P_min";
    entry.value = 1.25e-9;
    entry.seed = 7;
    entry.dFormula = "impresa";
    entry.listSha256 = sha256Hex("persona\tpapel\tpalabra\n");
    entry.permutations = 1000000;
    return entry;
}

} // namespace zelvor::fixtures
