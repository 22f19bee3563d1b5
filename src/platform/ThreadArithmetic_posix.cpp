/*
 * Left empty: off Windows no thread's floating-point setup differs from the main thread's.
 */
#include "platform/ThreadArithmetic.h"

namespace zelvor {

void matchMainThreadArithmetic() {}

} // namespace zelvor
