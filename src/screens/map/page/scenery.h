#pragma once

namespace engine {
class Node;
}

namespace screens {

/// Adds all of a page that takes no touches: the island, the waves around it, and its animals and clouds.
void addScenery(engine::Node& page, int pageId);

}  // namespace screens
