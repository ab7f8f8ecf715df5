#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "engine/graphics/color.h"
#include "frame/localization/localization_manager.h"
#include "ui/controls/my_label.h"

namespace ui {

namespace ink {
inline constexpr engine::Color kBrown = engine::Color::hex(0x7a4316);
inline constexpr engine::Color kDarkBrown = engine::Color::hex(0x5a2d0f);
inline constexpr engine::Color kFaint = engine::Color::hex(0xa9814f);
inline constexpr engine::Color kTeal = engine::Color::hex(0x0b7f7a);
inline constexpr engine::Color kPurple = engine::Color::hex(0x6b35b3);
inline constexpr engine::Color kRed = engine::Color::hex(0xd9302c);
inline constexpr engine::Color kGreen = engine::Color::hex(0x35941a);
inline constexpr engine::Color kGold = engine::Color::hex(0xffe066);
}  // namespace ink

/// How a text is set. Start from one of the looks below: `kBody.sized(22).within({300, 80}).left()`.
struct TextLook {
    Font font = Font::text;
    float size = 26;
    engine::Color color = ink::kBrown;
    std::optional<engine::Color> outline{};
    /// The letters shrink to stay inside. With a height the text wraps; a side of 0 is unlimited.
    engine::Size room{};
    /// Also the side by which the label is placed.
    engine::HAlign align = engine::HAlign::center;

    constexpr TextLook sized(float points) const { return with(&TextLook::size, points); }
    constexpr TextLook colored(engine::Color letters) const { return with(&TextLook::color, letters); }
    constexpr TextLook outlined(engine::Color edge) const { return with(&TextLook::outline, std::optional{edge}); }
    /// One line, at most this wide.
    constexpr TextLook fitting(float width) const { return within({width, 0}); }
    constexpr TextLook within(engine::Size box) const { return with(&TextLook::room, box); }
    constexpr TextLook left() const { return with(&TextLook::align, engine::HAlign::left); }
    constexpr TextLook right() const { return with(&TextLook::align, engine::HAlign::right); }

private:
    template <class T>
    constexpr TextLook with(T TextLook::*member, T value) const {
        TextLook changed = *this;
        changed.*member = value;
        return changed;
    }
};

/// On a panel.
inline constexpr TextLook kBody{};
inline constexpr TextLook kHeading{.font = Font::title, .size = 28, .color = ink::kTeal};
inline constexpr TextLook kPlayerName{.font = Font::system, .size = 24};
/// Over pictures, and for counts.
inline constexpr TextLook kOutlined{
    .font = Font::title, .size = 28, .color = engine::kWhite, .outline = ink::kDarkBrown};

const frame::LocalizationManager& localization();

/// The text of a `res::text` key in the player's language, with its placeholders filled.
template <class... Values>
std::string text(std::string_view key, const Values&... values) {
    return localization().format(key, values...);
}

MyLabel& addText(engine::Node& parent, engine::Vec2 at, std::string_view words, const TextLook& look = kBody);
/// A text that asks `source` for its words every tick.
MyLabel& addLiveText(engine::Node& parent, engine::Vec2 at, std::function<std::string()> source,
                     const TextLook& look = kBody);

/// How a countdown is written: "2d 03:04:05", or with each unit named, "2d 03h 04m 05s".
enum class CountdownForm { clock, units };

/// The time left, or without the days when there are none. Time that has run out counts as none.
/// With less than `daysFrom` left, whole days are shown as hours.
std::string countdownText(core::Seconds remaining, core::Seconds daysFrom = core::kDay,
                          CountdownForm form = CountdownForm::clock);

}  // namespace ui
