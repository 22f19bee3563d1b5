#include "Matrix.h"

namespace zelvor {

namespace {

// One cell of a row whose centre lies inside the strand: the position itself, or in joined mode the position
// continued from the other end of the strand.
char cellAt(const Strand& strand, long long position, bool joined)
{
    const long long n = strand.length();
    if (position >= 1 && position <= n)
        return strand.at(static_cast<int>(position));
    if (!joined)
        return kMatrixFiller;
    const long long wrapped = position < 1 ? n + position : position - n;
    return wrapped >= 1 && wrapped <= n ? strand.at(static_cast<int>(wrapped)) : kMatrixFiller;
}

void appendWindow(std::string& out, const Strand& strand, long long centre, bool joined)
{
    for (long long position = centre - kCentreColumn; position <= centre + kMatrixColumns - 1 - kCentreColumn;
         ++position)
        out += cellAt(strand, position, joined);
}

// The 56 characters of the row centred on q.
void appendRow(std::string& out, const Strand& strand, long long centre, bool joined)
{
    const long long n = strand.length();
    if (centre >= 1 && centre <= n) {
        appendWindow(out, strand, centre, joined);
        return;
    }
    const std::string blank(kMatrixColumns, kMatrixFiller);
    if (!joined) {
        out += blank;
        return;
    }
    // A row beyond an end is centred on the circular position, unless its window would then run past the other
    // end as well.
    const long long circular = centre < 1 ? centre + n : centre - n;
    const bool overruns = centre < 1 ? circular - kCentreColumn < 1 : circular + kMatrixColumns - 1 - kCentreColumn > n;
    if (overruns)
        out += blank;
    else
        appendWindow(out, strand, circular, joined);
}

} // namespace

std::string Crea_Matriz(const Strand& strand, int start, int skip, int termLength, bool joined)
{
    std::string matrix;
    matrix.reserve(kMatrixCells);
    const int above = rowsAbove(termLength);
    for (int row = 0; row < kMatrixRows; ++row) {
        const long long centre = start + static_cast<long long>(row - above) * skip;
        appendRow(matrix, strand, centre, joined);
    }
    return matrix;
}

} // namespace zelvor
