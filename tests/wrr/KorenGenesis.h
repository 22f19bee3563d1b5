#pragma once

// The Koren Genesis, on which the published values of the word-pair experiment were computed. Its rights are
// unclear, so the tests read it from beside the project (ZELVOR_KOREN_GENESIS) and skip where it is absent; it is
// never copied into the repository. The file holds one line per verse or part of one, "BOOK CHAPTER VERSE WORDS",
// the words in Michigan-Claremont letters.

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zelvor::wrr::fixtures {

inline constexpr std::string_view kMichiganClaremont = ")BGDHWZX+YKLMNSCPQR$T(";

// Every word of the file in order, each reduced to its letters. Nothing where the file is absent.
inline const std::optional<std::vector<std::string>>& korenGenesisWords()
{
    static const std::optional<std::vector<std::string>> words = []() -> std::optional<std::vector<std::string>> {
        std::ifstream in(ZELVOR_KOREN_GENESIS);
        if (!in)
            return std::nullopt;
        std::vector<std::string> all;
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string field;
            for (int key = 0; key < 3 && fields >> field; ++key) {
            }
            while (fields >> field) {
                std::string letters;
                for (char c : field) {
                    if (kMichiganClaremont.find(c) != std::string_view::npos)
                        letters += c;
                }
                if (!letters.empty())
                    all.push_back(letters);
            }
        }
        return all;
    }();
    return words;
}

// The strand of Genesis (78,064 letters): its words run together. Nothing where the file is absent.
inline const std::optional<std::string>& korenGenesis()
{
    static const std::optional<std::string> strand = []() -> std::optional<std::string> {
        const std::optional<std::vector<std::string>> words = korenGenesisWords();
        if (!words)
            return std::nullopt;
        std::string letters;
        for (const std::string& word : *words)
            letters += word;
        return letters;
    }();
    return strand;
}

inline constexpr const char* kNoKoren = "the Koren Genesis is absent (" ZELVOR_KOREN_GENESIS ")";

} // namespace zelvor::wrr::fixtures
