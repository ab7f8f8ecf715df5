#pragma once

namespace engine {
class Node;
class Shader;
class Shaders;
}  // namespace engine

namespace ui {

enum class ShaderKey { normal, ButtonClickedGrey, ButtonClickedBright, ButtonGray, water, move };

/// The game's shader programs, each built when it is first asked for. One program serves pictures and text alike.
class ShaderManager {
public:
    explicit ShaderManager(engine::Shaders& shaders) : _shaders(shaders) {}

    /// For `Node::setShader`; null for the normal look.
    engine::Shader* getGLProgram(ShaderKey key);
    /// Gives the look to a node and everything in it, but for progress pictures.
    void setChildNodeGLProgram(engine::Node& node, ShaderKey key);
    /// Lets the water flow on.
    void changeWaterGLProgramState(float seconds);

private:
    engine::Shaders& _shaders;
    float _waterX = 0;
    float _waterY = 0;
};

}  // namespace ui
