#pragma once

#include "bake/Xml.h"

namespace bake {

/// Turns the `opacity` of plain shapes into that of their paint, wherever this looks the same. A renderer draws an
/// element with an opacity on a layer as large as the whole picture, which makes a scene several times slower.
///
/// Each of the `definitions` must come after those that it uses.
void foldOpacity(Element& body, Element& definitions);

} // namespace bake
