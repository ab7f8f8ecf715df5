#pragma once

#include <cstdint>
#include <vector>

#include "board/grid/struct_obj_info.h"

namespace board {

struct Board;

/// The colour bombs that are going off. Each links the pieces of its colour one by one, and holds them and itself out
/// of every other blast's reach until it is done.
class ColourBombs {
public:
    explicit ColourBombs(Board& board) : _board(board) {}

    /// The bomb was swapped with an animal: it takes that colour, and copies a line or a cross onto all of it.
    void runSuperAndNotSuper(StructObjInfo& bomb, const Piece& partner);
    /// The bomb was hit, and picks a colour itself.
    void runAlone(StructObjInfo& bomb);
    /// Advances every bomb by one step.
    void fiveMatchConnect();
    bool isBusy() const { return !_superKey.empty(); }

private:
    struct Entry {
        StructObjInfo* info;
        PieceId id;
        Obs type;
        /// The special kind of the piece that it was swapped with.
        ArrowType arrow;
        /// Seconds until it may link again.
        double next;
        std::vector<StructObjInfo*> bindArray;
        std::int64_t lastLinkComplete = 0;
    };

    void start(StructObjInfo& bomb, Obs colour, ArrowType arrow);
    Obs getPossibleRandomFiveMatch();
    bool dealSuperKeyCounting(Entry& entry);
    StructObjInfo* findUnlinked(const Entry& entry);
    void connectSingleAndEffect(Entry& entry, StructObjInfo& slot);
    void convert(StructObjInfo& slot, ArrowType arrow);
    void finish(const Entry& entry);

    Board& _board;
    std::vector<Entry> _superKey;
};

}  // namespace board
