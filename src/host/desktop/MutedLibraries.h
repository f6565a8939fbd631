#pragma once

namespace host {

/// While it lives, what the libraries write to standard error goes nowhere, unless the player asked for diagnostics.
///
/// For the calls that wake a library up, in which it tells at length of every driver and file that it couldn't find;
/// the game then says what matters in a line of its own. Nothing else may be writing meanwhile.
class MutedLibraries {
public:
    explicit MutedLibraries(bool isVerbose);
    MutedLibraries(const MutedLibraries&) = delete;
    MutedLibraries& operator=(const MutedLibraries&) = delete;
    ~MutedLibraries();

private:
    /// Standard error itself, while the number 2 leads nowhere; -1 if it was left alone.
    int _standardError = -1;
};

} // namespace host
