#pragma once

#include "player/context.h"

namespace player {

class Archive;
class Energy;
class TaskInfo;

/// Coins and diamonds. Whoever changes them reports it to statistics.
class Wallet {
public:
    Wallet(const Context& context, Energy& energy, TaskInfo& tasks)
        : _context(context), _energy(energy), _tasks(tasks) {}

    void reset() { _coin = _diamond = {}; }
    void serialize(Archive& archive);

    int getCoin() const { return _coin.get(); }
    int getDiamond() const { return _diamond.get(); }
    /// A negative amount takes away.
    void addCoin(int amount) { add(_coin, amount); }
    void addDiamond(int amount) { add(_diamond, amount); }
    /// Spends the price. False, and no change, when the balance is short.
    bool decCoin(int price);
    bool decDiamond(int price);

private:
    /// An amount that a memory scanner does not find by its value.
    class Scrambled {
    public:
        int get() const { return _bits ^ kMask; }
        void set(int amount) { _bits = amount ^ kMask; }

    private:
        static constexpr int kMask = 0x1B5A7;
        int _bits = kMask;
    };

    void add(Scrambled& balance, int amount);

    const Context& _context;
    Energy& _energy;
    TaskInfo& _tasks;
    Scrambled _coin;
    Scrambled _diamond;
};

}  // namespace player
