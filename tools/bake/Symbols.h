#pragma once

#include "bake/Drawing.h"
#include "bake/Recipe.h"

namespace bake {

/// The folder "symbols": a drawing for each still and each flag of flags/countries.txt, and the manifest of them all.
std::vector<Recipe> symbolRecipes(Library& library, const std::vector<const Picture*>& stills);

} // namespace bake
