/*
 * Draws picture stories out of clouds, animated pieces and arrows. The kind that chooseTip picks
 * from a level's targets selects one of two layouts in addTipStory: the stages of an obstacle
 * joined by arrows, or a match with the special piece beneath it. All places are measured from the
 * middle of the story node, with y growing upwards.
 */
#include "screens/level/transition/tip_story.h"

#include "boardview/vocabulary.h"
#include "core/random.h"
#include "engine/animation/animation.h"
#include "res/board.h"
#include "res/level.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using engine::Vec2;

constexpr float kCloudSide = 132;
/// The size of a piece in a cloud of that size, as a multiple of its size on the board.
constexpr float kPieceScale = 1.15F;
constexpr float kSmallCloud = 0.86F;
constexpr float kLargeCloud = 1.4F;
constexpr Vec2 kMatchPitch{114, 98};
constexpr float kMatchY = 130;
constexpr float kArrowGap = 96;
constexpr float kSpecialGap = 216;

struct Piece {
    std::string_view animation;
    std::string_view movement = "daiji";
};

void addCloud(engine::Node& story, Vec2 at, const Piece& piece, float scale) {
    auto& cloud = addPicture(story, at, res::ICONCLOUD, kCloudSide);
    cloud.setScale(scale);
    auto& figure = placeAt(cloud.add<engine::Animation>(piece.animation), {0, 2});
    // The figure is a child of the cloud and takes on its scale too: in a large cloud, 1.15 times
    // 1.4 makes 1.61.
    figure.setScale(kPieceScale);
    figure.play(piece.movement);
}

void addArrow(engine::Node& story, Vec2 at, Vec2 way) {
    addPicture(story, at, res::ICONARROW).setRotation(boardview::headingOf(way));
}

struct Stage {
    Vec2 at;
    std::string_view movement;
};

/// What one obstacle goes through, hit by hit.
void addStages(engine::Node& story, std::string_view animation, std::initializer_list<Stage> stages) {
    for (const Stage& stage : stages) addCloud(story, stage.at, {animation, stage.movement}, 1.05F);
    // Begins at the second stage, as each arrow joins a stage to the one before it. The list must
    // hold at least one stage, or begin() + 1 would pass its end.
    for (const Stage* next = stages.begin() + 1; next != stages.end(); ++next) {
        const Vec2 from = (next - 1)->at;
        // Halfway between the two and turned towards the later one: from (-205, 190) to (0, 190)
        // the arrow lies at (-102.5, 190) and points along (205, 0).
        addArrow(story, (from + next->at) / 2, next->at - from);
    }
}

/// Animals in the shape of a match, given in cells, and under them the special piece that they make.
void addMatch(engine::Node& story, const Piece& animal, std::initializer_list<Vec2> shape, const Piece& special) {
    float bottom = kMatchY;
    for (const Vec2 cell : shape) {
        const Vec2 at{cell.x * kMatchPitch.x, kMatchY + cell.y * kMatchPitch.y};
        addCloud(story, at, animal, kSmallCloud);
        bottom = std::min(bottom, at.y);
    }
    // The lowest animal sets the height of what follows: a shape that reaches row -1 ends at 130 -
    // 98 = 32, which puts the arrow at -64 and the special piece at -184.
    addArrow(story, {0, bottom - kArrowGap}, {0, -1});
    addCloud(story, {0, bottom - kSpecialGap}, special, kLargeCloud);
}

}  // namespace

TipKind chooseTip(std::span<const board::Target> targets, core::Random& random) {
    std::vector<TipKind> candidates;
    // A level with both obstacles can get either story, and a kind listed twice among the targets
    // is entered twice.
    for (const board::Target& target : targets) {
        if (target.type == core::Obs::cabbage) candidates.push_back(TipKind::cabbage);
        if (target.type == core::Obs::bubble) candidates.push_back(TipKind::bubble);
    }
    if (candidates.empty()) {
        // The shape is drawn beforehand, so the cross piece takes one of the three entries and not
        // two.
        const TipKind cross = random.index(2) == 0 ? TipKind::crossPieceT : TipKind::crossPieceL;
        candidates = {TipKind::linePiece, cross, TipKind::colourBomb};
    }
    return random.pick(candidates);
}

void addTipStory(engine::Node& story, TipKind kind) {
    namespace anim = res::anim;
    constexpr Piece kCross{anim::pig_3, "zhijiao_xiao"};
    switch (kind) {
        case TipKind::cabbage:
            return addStages(story, anim::shu,
                             {{{-205, 190}, "daiji_1"},
                              {{0, 190}, "daiji_2"},
                              {{205, 190}, "daiji_3"},
                              {{0, 10}, "daiji_4"},
                              {{0, -180}, "daiji_5"}});
        case TipKind::bubble:
            return addStages(story, anim::caodi, {{{-205, 40}, "stay3"}, {{0, 40}, "stay2"}, {{205, 40}, "stay1"}});
        case TipKind::linePiece:
            // Half cells centre an even number of animals: at a pitch of 114 these four stand at
            // -171, -57, 57 and 171.
            return addMatch(story, {anim::ya_1}, {{-1.5F, 0}, {-0.5F, 0}, {0.5F, 0}, {1.5F, 0}},
                            {anim::ya_2, "4xiao_UD"});
        case TipKind::crossPieceT:
            return addMatch(story, {anim::pig_1}, {{-1, 1}, {0, 1}, {1, 1}, {0, 0}, {0, -1}}, kCross);
        case TipKind::crossPieceL:
            return addMatch(story, {anim::pig_1}, {{-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}, kCross);
        case TipKind::colourBomb:
            return addMatch(story, {anim::niu_1}, {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}}, {anim::huoji_1});
    }
}

}  // namespace screens
