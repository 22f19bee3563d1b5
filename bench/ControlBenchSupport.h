#pragma once

// What the control benchmarks share: the shipped corpus and the sources of its three controls, made once.

#include "montecarlo/ControlKind.h"
#include "montecarlo/ControlRunner.h"
#include "montecarlo/ControlShuffler.h"
#include "montecarlo/ControlSource.h"

#include <string>

namespace zelvor::bench {

// The shipped corpus, as bytes.
const std::string& corpusText();

// The source of one control of the corpus (the word control with the shipped word file); exits when it cannot be
// made.
const ControlSource& controlSource(ControlKind kind);

// The count benchmarks of ControlCountBench.cpp.
void registerControlCountBenchmarks();

} // namespace zelvor::bench
