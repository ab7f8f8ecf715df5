#pragma once

#include <optional>

#include "board/grid/geometry.h"
#include "board/listeners/hud_listener.h"
#include "board/matching/swap.h"
#include "core/tool_type.h"

namespace board {

struct Board;

/// Turns the player's touches into swaps and boosters. It takes them only on the player's turn. Points are board
/// points.
class GameController {
public:
    explicit GameController(Board& board) : _board(board) {}

    /// Starts a drag, or answers false.
    bool onTouchBegan(Point point);
    /// Swaps as soon as the drag reaches a neighbour of its first cell. True if this call ended the drag so.
    bool onTouchMoved(Point point);
    /// Applies the booster that is being aimed, if any; outside the board, that ends the aim.
    void onTouchEnded(Point point);
    void onTouchCancelled();
    /// A whole drag from the centre of one cell to that of another. True if the pieces set off.
    bool drag(Cell from, Cell to);

    /// A tap on a booster slot that holds `uses`: reshuffles, starts or ends an aim, or asks for the shop.
    void tapTool(core::ToolType type, int uses);
    /// A tap on the ox: starts or ends its aim, if it is angry.
    void tapRagingOx();
    /// A tap on the fish bottle: ends any aim, and pours the bottle if it is full. True if it was poured.
    bool tapBottle();
    /// Ends an aim without spending anything.
    void disableTool();
    Aim getAim() const { return _aim; }

    bool isTouchEnabled() const { return _touchEnabled; }
    /// False while a finger is on the board.
    bool isKeyBackEnable() const { return !_dragStart; }

    // The rest is for the rules and the tutorial.

    void setTouchEnabled(bool enabled);
    /// Tries the swap of two cells, whoever's turn it is.
    bool dealTouchMove(Cell from, Cell to);
    /// The accepted swap that waits to be played out, which is then forgotten.
    std::optional<Swap> getMatchedResultAndClearState();

private:
    void bounceOffFence(Cell from, Cell to);
    void finishSwap(Cell from, Cell to);
    void swapBack(Cell from, Cell to);
    void toggleAim(Aim aim);
    void setAim(Aim aim);
    bool applyAim(Cell cell);

    Board& _board;
    bool _touchEnabled = true;
    /// Where the live drag began.
    std::optional<Cell> _dragStart;
    std::optional<Swap> _matched;
    Aim _aim = Aim::none;
};

}  // namespace board
