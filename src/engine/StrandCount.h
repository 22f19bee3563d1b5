#pragma once

#include <array>
#include <string_view>

namespace zelvor {

// The character count of the strand verification, done a piece at a time so that the window can show the counts
// growing and stop between two pieces. The strand is read, never copied: it must outlive the count.
class StrandCount
{
public:
    static constexpr int kCharacters = 37;
    static constexpr int kLetters = 27;
    // The counted characters in the window's order: 27 letters (n with tilde is the Windows-1252 byte 0xF1),
    // then the ten digits.
    static constexpr std::string_view kCounted = "abcdefghijklmn\xF1opqrstuvwxyz0123456789";
    static_assert(kCounted.size() == kCharacters);

    // Ready to count all of `strand` from its first character, every counter at 0.
    explicit StrandCount(std::string_view strand = {});

    // Counts the next `characters` positions, or what is left of the strand.
    void countNext(int characters);
    // Ends the count where it is: nothing more is counted and the counters keep what they hold.
    void stop();

    bool finished() const { return m_position > m_end; }
    // The 1-based position of the next character to count.
    int position() const { return m_position; }
    // The last position to count, the strand's length.
    int end() const { return m_end; }

    // The counter of the counted character at `index` (0..36, in the order of kCounted).
    int count(int index) const { return m_counts[static_cast<size_t>(index)]; }
    int letters() const;
    int digits() const;
    int total() const { return letters() + digits(); }

private:
    std::string_view m_strand;
    std::array<int, kCharacters> m_counts{};
    int m_position = 1;
    int m_end = 0;
};

// How many characters of `strand` are none of the 37 StrandCount counts: upper case, accents, blanks, line
// breaks, or the bytes of a file that is no corpus at all. The searches never find them, yet they count in
// every distance.
int uncountedCharacters(std::string_view strand);

} // namespace zelvor
