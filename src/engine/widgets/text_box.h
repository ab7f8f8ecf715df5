#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/text/text_style.h"

namespace engine {

class Label;
struct Typing;

/// One line of typed text, without a background of its own. Anchored at its centre.
/// A tap on it gives it the keyboard; Enter or a tap elsewhere takes that away.
class TextBox : public Node {
public:
    enum class Change { began, edited, entered, ended };

    TextBox(Size size, const TextStyle& style);

    const std::string& text() const;
    /// Drops what typedLine() drops and whatever exceeds the maximum length. A character that no font has draws as "?"
    /// without a report, since the text is the player's.
    void setText(std::string_view text);
    /// Shown faintly while the box is empty.
    void setPlaceholder(std::string_view text);
    /// In characters.
    void setMaxLength(std::size_t length);
    void setChangeHandler(std::function<void(Change)> handler) { _handler = std::move(handler); }

    void setFocus(bool focused);

protected:
    void onExit() override;

private:
    void type(const Typing& typing);
    void arrange();
    void notify(Change change) const;

    Node& _window;
    Label& _label;
    Label& _placeholder;
    Node& _caret;
    std::size_t _maxLength = std::string::npos;
    std::function<void(Change)> _handler;
    bool _focused = false;
    core::Subscription _keyboard;
};

}  // namespace engine
