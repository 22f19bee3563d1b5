#pragma once

// The JSON objects zelvor-cli prints for its statistics, one line each (no line ending), UTF-8. Numbers are plain
// JSON numbers at full double precision (they read back to the same double), never localised; a number that is not
// finite is written as null.

#include "engine/SearchModel.h"
#include "montecarlo/ControlKind.h"
#include "montecarlo/ControlRunner.h"
#include "stats/MatrixProximity.h"
#include "stats/TermStatistics.h"

#include <cstdint>
#include <string>

namespace zelvor::cli {

// --mostrar estadistica: "termino" (the primary term as typed), "forma", "busqueda" ("directa", "inversa",
// "completa"), "salto_min", "salto_max" (D - 1), "posiciones" (S), "observadas" (X), "esperadas" (E), "razon"
// (X / E, null when E is 0) and "p_poisson". Precondition: a primary search was run.
std::string termStatisticsJson(const SearchModel& model, int minSkip, const TermStatistics& statistics);

// --mostrar proximidad:I: "matriz" (I), "terminos" (each secondary term in slot order: "termino" as typed, "rho"
// (null when the term does not occur), "lineas" (n), "lambda", "p"), "fisher", "p_matriz", "puntuacion" and
// "p_cargada" (charged for the primary search's hits). Precondition: `proximity` scores matrix I with the terms of
// secondaryTerms(model).
std::string proximityJson(const SearchModel& model, int matrix, const MatrixProximity& proximity);

// A finished control run (completed or stopped).
struct ControlReport
{
    ControlKind kind = ControlKind::Letras;
    uint64_t seed = 0;
    int matrix = 0;        // I when matrix I's score was ranked; 0 for the primary term's count
    double realValue = 0;  // the statistic on the real strand
    ControlRunResult runs; // with its p
};

// --control: "control", "matriz" (only when a matrix was ranked), "ejecuciones" (runs made), "semilla",
// "observadas" (the real value), "mayores_o_iguales" (b), "p" and "conteos" (every run's value in run order). Counts
// are written as whole numbers, scores as doubles.
std::string controlJson(const ControlReport& report);

} // namespace zelvor::cli
