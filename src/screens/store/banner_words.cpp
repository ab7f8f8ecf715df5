/*
 * Centres two lines of text in the part of a banner that its figure leaves free, each fitted to
 * the width there.
 */
#include "screens/store/banner_words.h"

#include "ui/kit/text.h"

namespace screens {

void addBannerWords(engine::Node& banner, std::string_view heading, std::string_view help) {
    constexpr float kFigureWidth = 172;
    constexpr float kRightMargin = 16;
    // The free part's middle lies 78 to the right of the banner's middle. A banner 500 wide leaves
    // 312 for the words.
    constexpr float kMiddle = (kFigureWidth - kRightMargin) / 2;
    const ui::TextLook look = ui::kOutlined.fitting(banner.width() - kFigureWidth - kRightMargin);
    ui::addText(banner, {kMiddle, 19}, heading, look.sized(31).colored(ui::ink::kGold));
    ui::addText(banner, {kMiddle, -17}, help, look.sized(20));
}

}  // namespace screens
