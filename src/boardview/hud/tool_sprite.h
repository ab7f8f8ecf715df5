#pragma once

#include "boardview/vocabulary.h"
#include "core/tool_type.h"
#include "ui/controls/node_button.h"

namespace boardview {

/// A booster in its frame, with the number that the player has of it. Placed by its centre.
/// It does not shrink or call back when pressed; a locked one rattles.
class ToolSprite : public ui::NodeButton {
public:
    /// Without `withPlus` it shows no count.
    explicit ToolSprite(bool withPlus = true);

    /// A booster's picture in and before a level, where the extra moves are three.
    static std::string_view pictureOf(core::ToolType type);

    /// Call it once.
    void setTool(core::ToolType type, bool sparkle = false);
    core::ToolType getToolType() const { return _toolType; }
    /// Without its frame it also shows no count.
    void setArmerVisible(bool visible);

    /// The uses of the kind that is spent next: free ones, else those that expire, else the stock.
    int getToolNum() const;
    /// The id under which the next use is reported.
    int getToolId() const;
    /// Spends one use, in the profile too unless it is a free one.
    void useOne();
    void setFree(int count);
    /// Reads the profile again.
    void refresh();

    /// Starts the glow of a booster being aimed, or with `done` ends it.
    void finishOperation(bool done);

protected:
    bool onTouchBegan(const engine::Touch& touch) override { return isInButton(touch.location); }
    void onTouchMoved(const engine::Touch&) override {}
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch&) override {}

private:
    core::ToolSource getSource() const;

    core::ToolType _toolType = core::ToolType::lock;
    bool _withPlus;
    int _freeTool = 0;
    Handle<Node> _tool;
    Node& _badges;
    Handle<Node> _glow;
};

}  // namespace boardview
