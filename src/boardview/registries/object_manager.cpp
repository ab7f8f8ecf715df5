/*
 * Finds the still picture for an id and makes sprites from it, and brings the board's picture
 * sheets into graphics memory and out again. The lookups are static and need no loading first.
 * loadSheet() is a small state machine driven by a call count: it is called once a frame until it
 * answers true, and unloadSheets() puts it back to the start for the next level.
 */
#include "boardview/registries/object_manager.h"

#include <algorithm>

#include "engine/graphics/pictures.h"
#include "engine/scene/sprite.h"
#include "res/board.h"
#include "res/hud.h"

namespace boardview {
namespace {

using enum core::ObsCollection;

struct Icon {
    Obs id;
    std::string_view picture;
};

// clang-format off
constexpr Icon kIcons[] = {
    {cat, res::ICONCAT},           {dog, res::ICONDOG},             {ox, res::ICONOX},
    {rabbit, res::ICONRABBIT},     {duck, res::ICONDUCK},           {pig, res::ICONPIG},
    {special, res::ICONTURKEY},    {mix, res::ICONMIXTURE},         {carrot, res::ICONCARROT},
    {bubble, res::ICONBUBBLE},     {grass, res::ICONGRASS},         {cabbage, res::ICONCABBAGE},
    {rat, res::ICONRAT},           {hamster, res::ICONHAMSTER},     {octopus, res::ICONOCTOPUS},
    {ragingox, res::ICONRAGINGOX}, {spidernetwhite, res::ICONSPIDERNET}, {spidernet, res::NET},
    {gamecoin, res::GAMECOIN},     {hat, res::HAT},                 {egg, res::EGG},
    {changeBall, res::CLOUDOBJ},   {box, res::BOX},
    {line, res::STICK1},           {line1, res::STICK2},            {line2, res::STICK3},
    {fish, res::FISH},             {fish1, res::FISH1},             {fish2, res::FISH2},
    {ice, res::ICE0},              {ice1, res::ICE1},               {ice2, res::ICE2},
    {ice3, res::ICE3},             {ice4, res::ICE4},
    {water, res::WATER1},          {water1, res::WATER2},
    {pool, res::POOL1},            {pool1, res::POOL2},
    {swamp, res::SWAMP_SINGLE},    {swamp1, res::SWAMP_SIDE},       {swamp2, res::SWAMP_MIDDLE},
    {swamp3, res::SWAMP_UPCORNER}, {swamp4, res::SWAMP_DOWNCORNER}, {swamp5, res::SWAMP_T},
};
// clang-format on

}  // namespace

std::optional<std::string_view> ObjectManager::getIconObjName(Obs id) {
    const auto row = std::ranges::find(kIcons, id, &Icon::id);
    return row == std::end(kIcons) ? std::nullopt : std::optional(row->picture);
}

// The caller owns the sprite and must check for null, whereas addIcon() adds a child in either
// case.
std::unique_ptr<Sprite> ObjectManager::getIconObject(Obs id) {
    const auto picture = getIconObjName(id);
    return picture ? std::make_unique<Sprite>(*picture) : nullptr;
}

Sprite& ObjectManager::addIcon(Node& parent, Obs id, Vec2 position, int z) {
    return addSprite(parent, getIconObjName(id).value_or(res::S), position, z);
}

bool ObjectManager::loadSheet() {
    constexpr std::string_view kPictureOfEachSheet[] = {res::SQUARE, res::TOPBACKBAR};
    constexpr int kSheets = std::size(kPictureOfEachSheet);
    constexpr int kFramesPerSheet = engine::Pictures::kFramesToDecode + 1;
    // One sheet after the other, so that the pixels of only one are held at a time: each is decoded on the side, then
    // sent to the card in a frame of its own, as sending it takes a good part of a frame.
    const int next = _calls / kFramesPerSheet;
    // The count stays put from here on, so further calls keep answering true until unloadSheets()
    // resets it.
    if (next == kSheets) return true;
    engine::Pictures& pictures = engine::pictures();
    // If kFramesToDecode were 3, calls 0 to 3 would serve the first sheet, starting the decoding
    // at 0 and sending it at 3, calls 4 to 7 the second, and call 8 would answer true.
    const int frame = _calls++ % kFramesPerSheet;
    if (frame == 0) {
        // A frame that was not found is stored too, so that back() is the current sheet in the
        // later calls.
        const auto& sheet = _sheets.emplace_back(pictures.frame(kPictureOfEachSheet[next]));
        if (sheet) pictures.decodeAside(*sheet.texture);
    } else if (frame == kFramesPerSheet - 1) {
        const engine::SpriteFrame& sheet = _sheets.back();
        if (sheet && !pictures.preload(*sheet.texture)) --_calls;  // still being decoded: asks again next frame
    }
    return false;
}

void ObjectManager::unloadSheets() {
    _calls = 0;
    // The exchange empties the member at once, while the old list lives until the loop ends.
    for (const engine::SpriteFrame& sheet : std::exchange(_sheets, {})) {
        if (sheet) engine::Pictures::unload(*sheet.texture);
    }
}

}  // namespace boardview
