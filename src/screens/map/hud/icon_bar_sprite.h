#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "ui/callback.h"

namespace engine {
struct Touch;
}
namespace ui {
class NodeButton;
}

namespace screens {

/// The plus button, which unfolds a row of entries to its left: friends and the bag, and the mailbox and the sign-in
/// while those have no icon of their own. Any touch folds it again, and still reaches what lies below.
class IconBarSprite : public engine::Node {
public:
    IconBarSprite();

private:
    void checkBar();
    void showIconBar();
    void addEntry(std::string_view picture, ui::Callback open);
    void foldAfter(const engine::Touch& touch);
    /// `endFunc` runs when the bar has folded.
    void closeIconBar(ui::Callback endFunc = {});

    struct Entry {
        ui::NodeButton* button;
        ui::Callback open;
    };

    ui::NodeButton& _icon;
    /// There from the unfolding until the folding has ended.
    engine::Node* _backBar = nullptr;
    /// Emptied when the folding starts.
    std::vector<Entry> _entries;
};

}  // namespace screens
