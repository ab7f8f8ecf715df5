/*
 * Supplies the shader for a look and applies it to whole trees of nodes. The stem of a key is both
 * the name under which a program is stored and part of its file name, so getGLProgram loads it at
 * the first request and finds it from then on. As there is one water program, its uniforms are
 * shared by whatever is drawn with it.
 */
#include "ui/looks/shader_manager.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/graphics/shader.h"
#include "engine/scene/progress.h"

namespace ui {
namespace {

constexpr float kWaterPeriodX = 4;
constexpr float kWaterPeriodY = 6;

/// Empty for the normal look.
std::string_view stemOf(ShaderKey key) {
    switch (key) {
        case ShaderKey::normal: break;
        case ShaderKey::ButtonClickedGrey: return "black_mask";
        case ShaderKey::ButtonClickedBright: return "bright_mask";
        case ShaderKey::ButtonGray: return "gray";
        case ShaderKey::water: return "water";
        case ShaderKey::move: return "move";
    }
    return {};
}

void applyShader(engine::Node& node, const engine::Shader* shader) {
    for (engine::Node* child : node.children()) applyShader(*child, shader);
    // Only the progress node itself is passed over; its children have already been given the
    // shader.
    if (!dynamic_cast<engine::Progress*>(&node)) node.setShader(shader);
}

}  // namespace

engine::Shader* ShaderManager::getGLProgram(ShaderKey key) {
    const std::string_view stem = stemOf(key);
    if (stem.empty()) return nullptr;
    if (engine::Shader* loaded = _shaders.find(stem)) return loaded;
    return &_shaders.load(stem, {}, fmt::format("shaders/{}.fsh", stem));
}

void ShaderManager::setChildNodeGLProgram(engine::Node& node, ShaderKey key) {
    applyShader(node, getGLProgram(key));
}

void ShaderManager::changeWaterGLProgramState(float seconds) {
    // Wrapping keeps each phase below its period, and dx and dy below 1: from 3.9, a step of 0.2 s
    // leads to 0.1 and a dx of 0.025. Call this once a tick, as each call adds its time to the
    // shared phases.
    _waterX = std::fmod(_waterX + seconds, kWaterPeriodX);
    _waterY = std::fmod(_waterY + seconds, kWaterPeriodY);
    engine::Shader& water = *getGLProgram(ShaderKey::water);
    water.setUniform("dx", _waterX / kWaterPeriodX);
    water.setUniform("dy", _waterY / kWaterPeriodY);
}

}  // namespace ui
