#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "ui/popup/pop_layer.h"

namespace screens {

/// The texts of these keys as paragraphs, each after its number: "1. ...".
std::string numberedRules(std::initializer_list<std::string_view> keys);

/// An inset headed "Rules" with the words, which scroll when they are longer than it is high.
engine::Node& addRulesBox(engine::Node& parent, engine::Vec2 at, engine::Size size, std::string_view words);

/// Fills a row or card, which has its size, with a picture on the left and the words beside it.
void fillRuleRow(engine::Node& row, std::string_view picture, std::string_view words);

struct RuleCard {
    std::string_view picture;
    std::string_view key;
};

/// The help of an event: a panel with a card for each rule, numbered, from the top down.
class RuleCardsPopup : public ui::PopLayer {
protected:
    explicit RuleCardsPopup(std::span<const RuleCard> rules);
};

}  // namespace screens
