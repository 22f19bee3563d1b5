#pragma once

#include <string>
#include <vector>

namespace zelvor {

// An ordered list of text lines, indexed from 0. Reading a line past either end gives an empty line: several
// steps of the searches read one line beyond the last on purpose and rely on finding nothing there.
class LineList
{
public:
    LineList() = default;
    explicit LineList(std::vector<std::string> lines) : m_lines(std::move(lines)) {}

    const std::string& line(int index) const;
    // A line is present when its first 11 characters are not all blank (spaces or control characters).
    bool present(int index) const;
    int count() const { return static_cast<int>(m_lines.size()); }
    bool empty() const { return m_lines.empty(); }

    void append(std::string line) { m_lines.push_back(std::move(line)); }
    void clear() { m_lines.clear(); }
    // Keeps the first `count` lines.
    void truncate(int count);

    const std::vector<std::string>& lines() const { return m_lines; }
    bool operator==(const LineList&) const = default;

private:
    std::vector<std::string> m_lines;
};

} // namespace zelvor
