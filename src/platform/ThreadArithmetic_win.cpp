#include "platform/ThreadArithmetic.h"

#include <float.h>

namespace zelvor {

// The runtime's own reset: the control word its start-up gives the main thread (and libwinpthread every thread).
void matchMainThreadArithmetic()
{
    _fpreset();
}

} // namespace zelvor
