/*
 * Reads the shipped corpus as raw bytes once. It also builds each control's source on its first
 * request, from that corpus and the word file read once, and keeps the source for every later
 * call. A control that cannot be prepared ends the process with a message.
 */
#include "ControlBenchSupport.h"

#include "montecarlo/WordFile.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

namespace zelvor::bench {

const std::string& corpusText()
{
    static const std::string text = [] {
        std::ifstream in(ZELVOR_CORPUS_FILE, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    return text;
}

const ControlSource& controlSource(ControlKind kind)
{
    static const std::optional<std::string> words = readWordFile(ZELVOR_WORD_FILE);
    static std::array<std::optional<ControlSource>, 3> sources;
    // One slot per kind, indexed by the enum's value; an empty slot means that control is not
    // built yet.
    std::optional<ControlSource>& slot = sources[static_cast<size_t>(kind)];
    if (!slot) {
        ControlSetup setup = prepareControl(corpusText(), kind, words);
        if (setup.status != ControlSetupStatus::Ready) {
            std::fprintf(stderr, "control %s: %s\n", controlName(kind), setup.message.c_str());
            std::exit(1);
        }
        slot = std::move(setup.source);
    }
    return *slot;
}

} // namespace zelvor::bench
