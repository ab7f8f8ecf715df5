#pragma once

#include "ui/hub/roles.h"
#include "ui/popup/pop_layer.h"

namespace screens {

/// A popup about one main level, with the friends' scores for that level sliding in beneath it and out again.
class StripPopup : public ui::PopLayer, public ui::LevelPopup {
public:
    int getLevel() const override { return _level; }
    bool closeLayer() override;

protected:
    StripPopup(frame::LayerTag tag, int level);

    ui::Skin skin() const;
    /// Null when there is none.
    ui::ScoreStrip* scoreStrip() const;

    void onEnter() override;
    void StartFunc() override;

private:
    void slideStrip(float seconds, float y, const engine::Action& then);

    int _level;
    engine::Handle<engine::Node> _strip;
};

}  // namespace screens
