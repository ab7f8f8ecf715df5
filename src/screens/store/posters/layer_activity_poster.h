#pragma once

#include "engine/graphics/sprite_frame.h"
#include "player/store/poster_type.h"
#include "ui/popup/pop_layer.h"

namespace player {
struct PackConfig;
}

namespace screens {

class PosterCard;
struct PackPoster;
struct Teaser;

/// The one popup of every pack offer, every event teaser and the weekend sale. Once closed it asks for the next popup.
class LayerActivityPoster : public ui::PopLayer {
public:
    /// Null for a type that has no poster, a pack without a row on offer, and a sale without its picture.
    static std::unique_ptr<LayerActivityPoster> make(player::ActivityPosterType type);

    LayerActivityPoster(const PackPoster& poster, const player::PackConfig& pack);
    explicit LayerActivityPoster(const Teaser& teaser);
    /// The weekend sale, with the picture that the server has sent.
    explicit LayerActivityPoster(engine::SpriteFrame salePicture);

    player::ActivityPosterType getActivityType() const { return _activityType; }

protected:
    void update(float seconds) override;
    void CloseFunc() override;
    void onExit() override;

private:
    PosterCard& addPosterCard(std::string_view picture, std::string_view titleKey);
    core::Seconds getRemainTime() const;

    player::ActivityPosterType _activityType;
};

}  // namespace screens
