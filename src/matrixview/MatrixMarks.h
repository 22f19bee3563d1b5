#pragma once

#include "engine/SearchModel.h"

#include <string>
#include <vector>

namespace zelvor {

// One letter of a term marked on the matrix grid: term k's marker `PC`k`letter` over cell `cell`, repeating the
// character of the matrix text there.
struct Marker
{
    int term = 1;   // 1..10
    int letter = 1; // 1..20
    int cell = 0;   // 1..1400
    char character = ' ';
    bool operator==(const Marker&) const = default;
};

// The two rows of description fields under the grid.
struct MatrixDescription
{
    std::string direction;        // PDir: "Dir." or "Inv."
    std::string number;           // PResulM: "Mtz.." and the matrix's place in the list
    std::string position;         // PResultado: "Ini.." start and "Dst.." step of the described record
    bool secondary = false;       // the second row describes the primary hit
    std::string primaryDirection; // PDir2
    std::string primaryNumber;    // PResulM2
    std::string primaryPosition;  // PResultado2
    bool operator==(const MatrixDescription&) const = default;
};

// `Crea_Matriz`'s fields for matrix `index` of the list: the first row describes the deepest secondary term's
// record (or the primary hit's when no secondary term found anything), the second row the primary hit.
MatrixDescription describeMatrix(const SearchModel& model, int index);

// Term 1's markers: its letters run down the centre column, rows 12 - n div 2 on; none unless 3 <= n <= 20.
std::vector<Marker> primaryMarkers(const SearchModel& model, const std::string& matrix);

// `Carga_Campos`: the markers of every secondary term that has a record for matrix `index`, found by the matrix
// key of the deepest term list. A term without such a record gets no markers. Cells outside the grid are left out.
std::vector<Marker> secondaryMarkers(const SearchModel& model, int index, const std::string& matrix);

// The first row of the centre-column letters of a primary term of `length` letters.
inline int primaryFirstRow(int length)
{
    return 12 - length / 2;
}

} // namespace zelvor
