#pragma once

#include "ui/popup/pop_layer.h"

namespace screens {

/// How the fish adventure goes, on two pages to turn.
class LayerDunDes : public ui::PopLayer {
public:
    LayerDunDes();

private:
    void turnTo(int page);

    engine::Node* _pages = nullptr;
    ui::MyLabel* _pageLabel = nullptr;
    int _page = 1;
};

}  // namespace screens
