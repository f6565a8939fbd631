#pragma once

#include "bake/Drawing.h"

#include <ostream>

namespace bake {

/// Brings the asset folder `output` up to date with the drawings and with the sound folders under `sounds`, and
/// reports what the pictures cost.
void bakeAssets(Library& library, const std::filesystem::path& sounds, const std::filesystem::path& output,
                std::ostream& report);

} // namespace bake
