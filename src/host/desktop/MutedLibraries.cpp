/*
 * Points descriptor 2 at /dev/null and later back again, which silences even code that writes past
 * stdio.
 */
#include "host/desktop/MutedLibraries.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace host {

MutedLibraries::MutedLibraries(bool isVerbose) {
    if (isVerbose)
        return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0)
        return;
    // Text already buffered belongs to the real standard error, so it goes out before the switch.
    std::fflush(stderr);
    _standardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (_standardError >= 0)
        dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedLibraries::~MutedLibraries() {
    if (_standardError < 0)
        return;
    std::fflush(stderr);
    dup2(_standardError, STDERR_FILENO);
    close(_standardError);
}

} // namespace host
