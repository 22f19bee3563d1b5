/*
 * Builds the single-line JSON objects of the statistics and the control runs. Every object is an
 * ordered_json, so its keys come out in the order they are set. Every number that is not finite
 * passes through numberOrNull and becomes null. Terms and forms are a text's glyphs, or the corpus
 * file's CP-1252 converted to UTF-8. line() serialises each object with no indentation and no line
 * ending.
 */
#include "StatisticsJson.h"

#include "engine/Cp1252.h"
#include "engine/GlyphTexts.h"
#include "stats/RunStatistics.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace zelvor::cli {

namespace {

// Keys keep the order they were set in, the order the objects are documented in.
using Json = nlohmann::ordered_json;

Json numberOrNull(double value)
{
    // NaN and infinities have no JSON form, so they are written as null; the ratio when E is 0 is
    // an example.
    return std::isfinite(value) ? Json(value) : Json(nullptr);
}

const char* directionName(Direction direction)
{
    // Completa, and any value not listed, reaches the final return.
    switch (direction) {
    case Direction::Directa:
        return "directa";
    case Direction::Inversa:
        return "inversa";
    case Direction::Completa:
        break;
    }
    return "completa";
}

// A term as typed, UTF-8: on a text, its letters' glyphs.
std::string shownTerm(const SearchModel& model, std::string_view typed)
{
    const Alphabet* alphabet = model.resultsStrand().alphabet();
    return alphabet ? termGlyphs(typed, *alphabet) : cp1252ToUtf8(typed);
}

// The terms of the slots secondaryTerms() takes, as typed, in the same order.
std::vector<std::string> secondaryTypedTerms(const SearchModel& model)
{
    // Slots 2 to kSlotCount with a non-zero count, in slot order. This must match what
    // secondaryTerms() takes, which proximityJson checks by size.
    std::vector<std::string> terms;
    for (int k = 2; k <= kSlotCount; ++k) {
        if (model.slot(k).count)
            terms.push_back(shownTerm(model, model.slot(k).term));
    }
    return terms;
}

Json termProximity(const std::string& term, const TermProximity& proximity)
{
    Json object;
    object["termino"] = term;
    // The distance is written whenever the term was found, whatever its value; null only when it
    // was not found.
    object["rho"] = proximity.found ? Json(proximity.distance) : Json(nullptr);
    object["lineas"] = proximity.readings;
    object["lambda"] = numberOrNull(proximity.lambda);
    object["p"] = numberOrNull(proximity.p);
    return object;
}

std::string line(const Json& object)
{
    // dump(-1) writes no indentation or newlines, and ensure_ascii false keeps UTF-8 as it is. The
    // replace handler turns invalid UTF-8 in a string into U+FFFD instead of throwing.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

std::string termStatisticsJson(const SearchModel& model, int minSkip, const TermStatistics& statistics)
{
    Json object;
    const Alphabet* alphabet = model.resultsStrand().alphabet();
    object["termino"] = shownTerm(model, model.slot(1).term);
    object["forma"] = alphabet ? alphabet->glyphsOfBytes(model.primaryForm()) : cp1252ToUtf8(model.primaryForm());
    object["busqueda"] = directionName(model.slot(1).direction);
    object["salto_min"] = minSkip;
    // The largest skip searched is one less than the primary distance.
    object["salto_max"] = model.primaryDistance() - 1;
    object["posiciones"] = statistics.positions;
    object["observadas"] = statistics.observed;
    object["esperadas"] = numberOrNull(statistics.expected);
    object["razon"] = numberOrNull(statistics.ratio);
    object["p_poisson"] = numberOrNull(statistics.p);
    return line(object);
}

std::string proximityJson(const SearchModel& model, int matrix, const MatrixProximity& proximity)
{
    const std::vector<std::string> terms = secondaryTypedTerms(model);
    assert(terms.size() == proximity.terms.size());
    Json object;
    object["matriz"] = matrix;
    object["terminos"] = Json::array();
    for (size_t j = 0; j < proximity.terms.size(); ++j)
        object["terminos"].push_back(termProximity(terms[j], proximity.terms[j]));
    object["fisher"] = numberOrNull(proximity.fisher);
    object["p_matriz"] = numberOrNull(proximity.p);
    object["puntuacion"] = numberOrNull(proximity.score);
    // The p value is charged for the number of hits the matrix was picked from. That number is at
    // least 1, so a search with no hits charges as if there were one.
    object["p_cargada"] = numberOrNull(chargedPValue(proximity.p, std::max<long long>(1, pickedFrom(model))));
    return line(object);
}

std::string controlJson(const ControlReport& report)
{
    assert(report.runs.p);
    // A count is a whole number; a score is any double, infinite when no permutation can spell a term.
    const auto value = [&report](double v) {
        // Matrix 0 means the primary term's count, written as an integer by truncation. A score
        // may be infinite and then becomes null.
        return report.matrix == 0 ? Json(static_cast<long long>(v)) : numberOrNull(v);
    };
    Json object;
    object["control"] = controlName(report.kind);
    if (report.matrix != 0)
        object["matriz"] = report.matrix;
    // The number of values collected, which is fewer than asked when the run was stopped.
    object["ejecuciones"] = report.runs.values.size();
    object["semilla"] = report.seed;
    object["observadas"] = value(report.realValue);
    object["mayores_o_iguales"] = report.runs.atLeast;
    object["p"] = numberOrNull(report.runs.p.value_or(1));
    object["conteos"] = Json::array();
    for (double run : report.runs.values)
        object["conteos"].push_back(value(run));
    return line(object);
}

} // namespace zelvor::cli
