#pragma once

#include "host/drive/ScriptedHost.h"

namespace host {

/// Carries out one line of a script and gives its answer, one line of JSON. Only an AssetError gets out: the game
/// can't go on after it.
std::string runCommand(ScriptedHost& game, const std::string& line);

} // namespace host
