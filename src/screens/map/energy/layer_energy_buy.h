#pragma once

#include "core/tool_type.h"
#include "ui/kit/buttons.h"
#include "ui/popup/pop_layer.h"

namespace ui {
class TopfactorSprite;
}

namespace screens {

/// Sells any number of energy bags of one kind for diamonds.
class LayerEnergyBuy : public ui::PopLayer {
public:
    explicit LayerEnergyBuy(core::ToolType bag);

private:
    ui::ButtonLook buyLook() const;
    void changeNum(int delta);
    void buyCallBack();

    core::ToolType _type;
    int _num = 1;
    ui::NodeButton* _buyButton = nullptr;
    ui::TopfactorSprite* _curDiamond = nullptr;
};

}  // namespace screens
