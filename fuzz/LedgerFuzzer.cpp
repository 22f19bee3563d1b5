// Feeds arbitrary bytes to the ledger's reader, as a file in the user's folder could hold them. It must never crash
// nor read out of bounds, and what it reports must hang together: a ledger that verifies accounts for every byte
// (its lines, then at most a torn tail without a line feed), each entry chains to the line before, and the entries
// of a refused ledger are those before its first bad line.

#include "platform/Sha256.h"
#include "stats/Ledger.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const zelvor::LedgerCheck read = zelvor::verifyLedger(bytes);
    check(read.lastDigest.size() == 64);
    if (read.status != zelvor::LedgerStatus::Ok) {
        check(read.badLine == static_cast<int>(read.entries.size()) + 1);
        check(read.tornTail.empty());
        return 0;
    }
    check(read.badLine == 0);
    check(read.tornTail.size() <= bytes.size());
    check(read.tornTail.find('\n') == std::string_view::npos);
    check(bytes.ends_with(read.tornTail));
    check(!(read.lastLineUnterminated && !read.tornTail.empty()));
    // The lines before the tail, each an entry chained to the one before; only the last may lack its line feed.
    std::string_view lines = bytes.substr(0, bytes.size() - read.tornTail.size());
    check(read.lastLineUnterminated == (!lines.empty() && !lines.ends_with('\n')));
    std::string prev = zelvor::noDigest();
    size_t count = 0;
    while (!lines.empty()) {
        const size_t end = lines.find('\n');
        std::string_view line = lines.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        check(count < read.entries.size() && read.entries[count].prev == prev);
        check(read.entries[count].repair.has_value() == !zelvor::isTrial(read.entries[count]));
        prev = zelvor::sha256Hex(line);
        ++count;
        lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
    }
    check(count == read.entries.size());
    check(prev == read.lastDigest);
    return 0;
}
