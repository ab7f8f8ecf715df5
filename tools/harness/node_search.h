#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// Finds nodes among a root and its descendants. Where several fit, the single-node searches give the front-most.
namespace harness {

/// In drawing order, parents before their children.
std::vector<engine::Node*> descendants(engine::Node& root);

template <class T>
using Filter = std::function<bool(const T&)>;

template <class T>
std::vector<T*> findAll(engine::Node& root, const Filter<T>& filter = {}) {
    std::vector<T*> found;
    for (engine::Node* node : descendants(root)) {
        if (auto* typed = dynamic_cast<T*>(node); typed && (!filter || filter(*typed))) found.push_back(typed);
    }
    return found;
}

template <class T>
T* find(engine::Node& root, const Filter<T>& filter = {}) {
    const std::vector<T*> found = findAll<T>(root, filter);
    return found.empty() ? nullptr : found.back();
}

engine::Node* findTag(engine::Node& root, int tag);
/// A label in view with exactly this text.
engine::Label* findLabel(engine::Node& root, std::string_view text);
/// A sprite in view that shows the picture of this name.
engine::Sprite* findPicture(engine::Node& root, std::string_view picture);
/// The texts of all labels and digit labels in view.
std::vector<std::string> shownTexts(engine::Node& root);

}  // namespace harness
