#pragma once

#include <span>
#include <string_view>

#include "core/clock.h"

namespace player {
class Services;
}
namespace ui {
class CustomManager;
}

namespace screens {

/// The icons beside the map, in the order in which they hang. The number is the icon's tag.
enum class MainFrameIconKind {
    fishAdv = 1,
    star,
    signin,
    mail,
    newbieTask,
    video,
    newbiePack,
    levelCopy,
    vsCopy,
    cakeCopy,
    superPack,
    summerPack,
    midAutumnPack,
    halloween,
    calendar,
    blackFriday,
    christmasevent,
    christmasPack,
    chineseYearPack,
    valentinePack,
    springPack,
    easterShop,
};

/// When one kind of icon is shown, how it looks and what it opens.
struct IconRules {
    enum class Column { left, right };
    template <class Answer>
    using Question = Answer (*)(player::Services&);

    MainFrameIconKind kind;
    Column column;
    std::string_view picture;
    /// Asked when the icons are laid out.
    Question<bool> isShown;
    void (*open)(ui::CustomManager&);

    /// Each of these is asked every tick, if it is there: for a count bubble, a halo and a countdown.
    Question<int> count = nullptr;
    Question<bool> glows = nullptr;
    Question<core::Seconds> remainTime = nullptr;
    Question<void> onExpiry = nullptr;
};

/// In the order of the kinds.
std::span<const IconRules> allIconRules();
const IconRules& rulesOf(MainFrameIconKind kind);

}  // namespace screens
