#pragma once

#include "bake/Drawing.h"
#include "bake/Recipe.h"

namespace bake {

/// Sheets and their descriptions for the clips, at factors 1 and 2. The clips of one drawing share sheets, since they
/// share colours.
std::vector<Recipe> sheetRecipes(Library& library, const std::vector<const Picture*>& clips);

/// A line for each clip whose frames the game would also find under another clip's name. Two frames of one name are
/// an error.
std::vector<std::string> prefixClashes(const std::vector<const Picture*>& clips);

} // namespace bake
