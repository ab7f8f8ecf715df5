#pragma once

#include "ui/hub/roles.h"
#include "ui/popup/pop_layer.h"

namespace screens {

class AvatorSprite;

/// The player's card, the Facebook login, gift codes, the music and sound switches, and the way to support.
class LayerSetting : public ui::PopLayer, public ui::SettingsPopup {
public:
    LayerSetting();

    void onLoginFb() override;
    void onLogoutFb() override;

protected:
    void CloseFunc() override;

private:
    void addPlayerCard(engine::Node& panel);
    void addAccountButtons(engine::Node& panel);
    /// While the player is logged in, name and avatar are Facebook's and cannot be edited.
    void showIdentity(bool isLoggedIn);

    AvatorSprite* _avatar = nullptr;
    engine::Node* _nameLine = nullptr;
    ui::MyLabel* _name = nullptr;
    ui::MyLabel* _showId = nullptr;
    ui::NodeButton* _pen = nullptr;
    engine::Node* _connectHint = nullptr;
    engine::Node* _accountButtons = nullptr;
    /// A login may have brought other progress, which the map has to show.
    bool _needRefresh = false;
};

}  // namespace screens
