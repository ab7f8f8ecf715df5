#pragma once

#include <optional>
#include <string>

#include "ui/popup/pop_layer.h"

namespace screens {

/// A gift of the copy challenge. Without a row it pays the completion gift, with that gift's row it only shows it and
/// leads on to the current step, and with any other row it pays the gift for the final rank.
class LayerGift : public ui::PopLayer {
public:
    explicit LayerGift(std::optional<int> row);

    /// A gift that is due must be claimed.
    bool onKeyBackClicked() override;

protected:
    void CloseFunc() override;

private:
    enum class Purpose { completion, preview, rank };

    std::string message() const;
    void accept();

    Purpose _purpose = Purpose::completion;
    bool _isAccepted = false;
};

}  // namespace screens
