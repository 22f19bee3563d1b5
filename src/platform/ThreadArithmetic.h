#pragma once

namespace zelvor {

// Makes the calling thread compute floating point exactly as the program's main thread and the threads the C++
// library starts: called first on threads started otherwise (Qt's thread pools). On Windows, MinGW's runtime sets
// the x87 unit of those threads to 64-bit precision, while a thread Windows starts itself gets 53 bits; MinGW's
// log, exp and pow compute on that unit, so the same score would differ in its last digit from thread to thread.
// Elsewhere nothing differs and this does nothing.
void matchMainThreadArithmetic();

} // namespace zelvor
