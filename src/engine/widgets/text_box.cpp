/*
 * Edits one line of text at its end. Typing events go through type() to setText(), which filters
 * and limits the text before arrange() places the label, the placeholder and the caret. The label
 * holds the only copy of the text, so whatever changes it must end in arrange(). Focus decides
 * whether typing is heard and whether the caret shows.
 */
#include "engine/widgets/text_box.h"

#include "engine/actions/actions.h"
#include "engine/events/events.h"
#include "engine/scene/clip.h"
#include "engine/scene/layer.h"
#include "engine/text/label.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr float kPadding = 6;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5F;
constexpr float kPlaceholderOpacity = 120;

/// What a player typed is theirs, like the names of other players (the placeholder is the game's).
TextStyle typedStyle(TextStyle style) {
    style.isOutside = true;
    return style;
}

}  // namespace

TextBox::TextBox(Size size, const TextStyle& style)
    : _window(add<RectClip>(size)),
      _label(_window.add<Label>("", typedStyle(style))),
      _placeholder(_window.add<Label>("", style)),
      _caret(_window.add<ColorLayer>(style.color, Size{kCaretWidth, style.size})) {
    setContentSize(size);
    setAnchor(anchor::kCenter);
    setCascadeOpacity(true);
    _window.setCascadeOpacity(true);
    _label.setAnchor(anchor::kLeft);
    _placeholder.setAnchor(anchor::kLeft);
    _placeholder.setPosition(kPadding + kCaretWidth, size.height / 2);
    _placeholder.setOpacity(kPlaceholderOpacity);
    _placeholder.shrinkToFit({size.width - 2 * kPadding - kCaretWidth, 0});
    arrange();

    const auto tapped = [this](const Touch& touch) {
        // A tap outside takes the focus away but is still ignored here, so it isn't swallowed on
        // its way to what was tapped.
        setFocus(isShown() && containsWorldPoint(touch.location));
        return _focused ? Claim::swallow : Claim::ignore;
    };
    keep(events().onTouch(*this, {.began = tapped}));
}

const std::string& TextBox::text() const {
    return _label.text();
}

void TextBox::setText(std::string_view text) {
    _label.setText(typedLine(text, _maxLength));
    arrange();
}

void TextBox::setPlaceholder(std::string_view text) {
    _placeholder.setText(text);
}

void TextBox::setMaxLength(std::size_t length) {
    _maxLength = length;
    setText(text());
}

void TextBox::setFocus(bool focused) {
    // The exchange yields the old state, so a repeated call neither subscribes again nor sends a
    // second notice.
    if (std::exchange(_focused, focused) == focused) return;
    _keyboard = focused ? events().onTyping([this](const Typing& typing) { type(typing); }) : core::Subscription();
    arrange();
    notify(focused ? Change::began : Change::ended);
}

void TextBox::onExit() {
    setFocus(false);
}

void TextBox::type(const Typing& typing) {
    if (typing.kind == Typing::Kind::enter) {
        // The handler hears of ended before entered, as setFocus() sends its own notice.
        setFocus(false);
        return notify(Change::entered);
    }
    const std::string before = text();
    // Decoded to code points so that backspace takes a whole one: "é" as one code point is two
    // bytes, and cutting a single byte would leave broken UTF-8.
    std::u32string characters = decodeUtf8(before + typing.text);
    if (typing.kind == Typing::Kind::backspace && !characters.empty()) characters.pop_back();
    setText(encodeUtf8(characters));
    // Compared after the limit was applied, so typing into a full box sends no notice.
    if (text() != before) notify(Change::edited);
}

/// Text that is too long slides out to the left, so that the caret stays in view.
void TextBox::arrange() {
    // In a box 200 wide, a label of 50 ends at 56 and starts at 6. One of 300 ends at 192, so it
    // starts at -108 and the window clips its beginning.
    const float end = std::min(kPadding + _label.width(), width() - kPadding - kCaretWidth);
    _label.setPosition(end - _label.width(), height() / 2);
    _placeholder.setVisible(text().empty());

    using namespace act;
    _caret.setPosition(end, (height() - _caret.height()) / 2);
    _caret.setVisible(_focused);
    // The old blink must stop first, or each edit would add another. The caret then stays visible
    // for the first half second after a change.
    _caret.stopAllActions();
    if (_focused) _caret.run(forever(sequence(delay(kBlinkSeconds), hide(), delay(kBlinkSeconds), show())));
}

void TextBox::notify(Change change) const {
    if (const auto handler = _handler) handler(change);  // a copy, as it may replace itself
}

}  // namespace engine
