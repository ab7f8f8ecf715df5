#pragma once

namespace player {

/// The mark that the profile has changed. Any number of marks in a frame lead to one write.
class SaveRequest {
public:
    void saveData() { _isPending = true; }
    bool isPending() const { return _isPending; }
    void clear() { _isPending = false; }

private:
    bool _isPending = false;
};

}  // namespace player
