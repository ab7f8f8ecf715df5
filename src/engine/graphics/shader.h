#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/texture.h"

namespace engine {

class Diagnostics;
class FileSource;
class Renderer;

/// A GLSL ES 1.00 program that draws sprites, labels and animations alike; see `Node::setShader`.
///
/// The vertex stage gets `vec2 a_position` (screen points), `vec2 a_texCoord`, `vec4 a_color` and
/// `mat4 u_projection`. The standard one passes on `varying vec2 v_texCoord` and `varying vec4 v_color`.
/// The fragment stage may declare `sampler2D u_texture`, and `vec4 u_frame`: the x, y, width and height of the
/// picture within the texture (y runs down). Texture, colour and result all have premultiplied alpha.
class Shader {
public:
    using Uniforms = std::map<std::string, float, std::less<>>;

    /// An empty vertex source stands for the standard one; an empty fragment source draws the normal look.
    Shader(std::string vertexSource, std::string fragmentSource);

    /// Holds for every node that uses the shader.
    void setUniform(std::string_view name, float value);
    const Uniforms& uniforms() const { return _uniforms; }

    // For the draw list and the renderer.
    const std::string& vertexSource() const { return _vertexSource; }
    const std::string& fragmentSource() const { return _fragmentSource; }
    bool readsFrame() const { return _readsFrame; }
    std::unique_ptr<GpuResource>& gpu() const { return _gpu; }

private:
    std::string _vertexSource;
    std::string _fragmentSource;
    bool _readsFrame;
    Uniforms _uniforms;
    mutable std::unique_ptr<GpuResource> _gpu;
};

/// The shaders by key. Pointers to them stay valid as long as the director.
class Shaders {
public:
    Shaders(const FileSource& files, Diagnostics& diagnostics, Renderer* renderer);

    /// Builds the shader of that key, anew if there is one; an empty vertex file stands for the standard stage.
    /// One that is missing or doesn't compile is reported to the diagnostics, and draws the normal look.
    Shader& load(std::string_view key, std::string_view vertexFile, std::string_view fragmentFile);
    Shader* find(std::string_view key);

private:
    std::string readSource(std::string_view file);

    const FileSource& _files;
    Diagnostics& _diagnostics;
    Renderer* _renderer;
    std::map<std::string, Shader, std::less<>> _shaders;
};

/// Those of the current director.
Shaders& shaders();

}  // namespace engine
