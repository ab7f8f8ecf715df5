/*
 * Chooses the node class that draws a piece, and the colour of its bursts. Animals are told by a
 * test and the other kinds by a switch; a kind with no case there yields null, which PieceNodes
 * takes to mean that nothing is drawn.
 */
#include "boardview/pieces/base_node_manager.h"

#include "boardview/pieces/animal_node.h"
#include "boardview/pieces/fish_node.h"
#include "boardview/pieces/obstacle_nodes.h"
#include "boardview/pieces/rodent_nodes.h"

namespace boardview::baseNodeManager {

std::unique_ptr<BaseNode> getBaseNodeByType(const board::Piece& piece, const BoardLayers& layers) {
    if (piece.isAnimal()) return std::make_unique<AnimalNode>(piece, layers);
    switch (piece.type) {
        case Obs::special: return std::make_unique<TurkeyNode>(piece, layers);
        case Obs::cabbage: return std::make_unique<CabbageNode>(piece, layers);
        case Obs::catstone: return std::make_unique<CatstoneNode>(piece, layers);
        case Obs::grass: return std::make_unique<GrassNode>(piece, layers);
        case Obs::hamster: return std::make_unique<HamsterNode>(piece, layers);
        case Obs::rat: return std::make_unique<RatNode>(piece, layers);
        // Both come to one class, which looks at the type to decide whether to put a fish in the
        // ice.
        case Obs::fish:
        case Obs::ice: return std::make_unique<FishNode>(piece, layers);
        case Obs::carrot:
        case Obs::changeBall:
        case Obs::gamecoin: return std::make_unique<IconNode>(piece, layers);
        default: return nullptr;
    }
}

engine::Color getColorByType(Obs type) {
    constexpr engine::Color kAnimalColors[] = {{255, 152, 6},   {49, 243, 255}, {255, 36, 0},
                                               {255, 255, 255}, {255, 222, 0},  {255, 73, 228}};
    constexpr engine::Color kOtherColor{3, 255, 157};
    // The test comes first because animalIndex picks one of six entries, in the same order as
    // kForms in animal_node.cpp.
    return core::isAnimal(type) ? kAnimalColors[core::animalIndex(type)] : kOtherColor;
}

}  // namespace boardview::baseNodeManager
