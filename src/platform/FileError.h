#pragma once

#include "platform/FileResult.h"

namespace zelvor {

// The result for a failed system call while reading or writing a file. `systemError` is the system's own code of
// the failure: an errno value here, a GetLastError() value on Windows. Known codes become the FileStatus a user can
// act on with its Spanish reason; any other keeps the system's own text in the message, as Other.
FileResult fileFailure(int systemError, FileAction action);

} // namespace zelvor
