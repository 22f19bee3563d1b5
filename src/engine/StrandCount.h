#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zelvor {

// The character count of the strand verification, done a piece at a time so that the window can show the counts
// growing and stop between two pieces. The strand is read, never copied: it must outlive the count. What is counted
// is the corpus file's 37 characters (kCounted), or the letters of a text's alphabet.
class StrandCount
{
public:
    static constexpr int kCharacters = 37;
    static constexpr int kLetters = 27;
    // The counted characters in the window's order: 27 letters (n with tilde is the Windows-1252 byte 0xF1),
    // then the ten digits.
    static constexpr std::string_view kCounted = "abcdefghijklmn\xF1opqrstuvwxyz0123456789";
    static_assert(kCounted.size() == kCharacters);

    // Ready to count all of `strand` from its first character, every counter at 0: the 37 characters of kCounted.
    explicit StrandCount(std::string_view strand = {});
    // The same, counting the bytes of `counted` instead, each its own counter in that order and every one a letter
    // (a text's alphabet: its letters' strand bytes). Precondition: the bytes of `counted` are distinct.
    StrandCount(std::string_view strand, std::string_view counted);

    // Counts the next `characters` positions, or what is left of the strand.
    void countNext(int characters);
    // Ends the count where it is: nothing more is counted and the counters keep what they hold.
    void stop();

    bool finished() const { return m_position > m_end; }
    // The 1-based position of the next character to count.
    int position() const { return m_position; }
    // The last position to count, the strand's length.
    int end() const { return m_end; }

    // How many counters: 37, or the bytes of the counted letters.
    int counters() const { return static_cast<int>(m_counts.size()); }
    // The counter of the counted character at `index` (0..counters() - 1, in the order of kCounted or of the
    // counted letters).
    int count(int index) const { return m_counts[static_cast<size_t>(index)]; }
    int letters() const;
    int digits() const;
    int total() const { return letters() + digits(); }

private:
    std::string_view m_strand;
    // The counter of each byte value, or -1 for a byte not counted.
    std::array<int, 256> m_indexOf{};
    std::vector<int> m_counts;
    // The first m_letters counters are letters, the rest digits.
    int m_letters = kLetters;
    int m_position = 1;
    int m_end = 0;
};

// How many characters of `strand` are none of the 37 StrandCount counts: upper case, accents, blanks, line
// breaks, or the bytes of a file that is no corpus at all. The searches never find them, yet they count in
// every distance.
int uncountedCharacters(std::string_view strand);

} // namespace zelvor
