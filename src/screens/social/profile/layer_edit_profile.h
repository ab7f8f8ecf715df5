#pragma once

#include <string>

#include "ui/popup/pop_layer.h"

namespace screens {

/// Lets the player choose the name and the avatar that others see. Only OK keeps them.
class LayerEditProfile : public ui::PopLayer {
public:
    LayerEditProfile();

private:
    void addAvatarGrid(ui::Panel& panel);
    void selectOne(int avatar);
    void touchOkFunc(const std::string& name);

    int _choosed = 1;
    engine::Node* _selectionMark = nullptr;
};

}  // namespace screens
