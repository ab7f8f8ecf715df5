#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "player/store/reward.h"
#include "ui/callback.h"

namespace screens {

/// A speech bubble that tells what a milestone holds, and removes itself after a while. It is placed by the tip of its
/// tail, and leans inwards where it would leave the screen.
class RewardDetail : public engine::Node {
public:
    struct Look {
        /// A line above the rewards, and a picture before it. Either may be empty.
        std::string heading{};
        std::string_view icon{};
        float seconds = 1.5F;
    };

    RewardDetail(const player::Rewards& rewards, const Look& look);

protected:
    void onEnter() override;

private:
    engine::Node* _body = nullptr;
};

/// In front of the parent's other children, with the tip of its tail `at`. Keep it by a Handle.
RewardDetail& addRewardDetail(engine::Node& parent, engine::Vec2 at, const player::Rewards& rewards,
                              const RewardDetail::Look& look = {});

/// Lets the rewards rise from `at` and vanish, one after another, `gap` seconds apart.
void flyRewards(engine::Node& parent, engine::Vec2 at, const player::Rewards& rewards, float gap = 0.3F,
                ui::Callback done = {});

}  // namespace screens
