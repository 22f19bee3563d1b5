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

namespace zelvor::wrr::fixtures {

inline constexpr std::string_view kMichiganClaremont = ")BGDHWZX+YKLMNSCPQR$T(";

// The strand of Genesis (78,064 letters): the letters of every line's words, in order. Nothing where the file is
// absent.
inline std::optional<std::string> korenGenesis()
{
    static const std::optional<std::string> strand = []() -> std::optional<std::string> {
        std::ifstream in(ZELVOR_KOREN_GENESIS);
        if (!in)
            return std::nullopt;
        std::string letters;
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string field;
            for (int skipped = 0; skipped < 3 && fields >> field; ++skipped) {
            }
            while (fields >> field) {
                for (char c : field) {
                    if (kMichiganClaremont.find(c) != std::string_view::npos)
                        letters += c;
                }
            }
        }
        return letters;
    }();
    return strand;
}

inline constexpr const char* kNoKoren = "the Koren Genesis is absent (" ZELVOR_KOREN_GENESIS ")";

} // namespace zelvor::wrr::fixtures
