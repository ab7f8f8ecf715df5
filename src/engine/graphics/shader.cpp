/*
 * Reads shader sources, has the renderer compile them as they load, and keeps the results by key.
 * A fragment source that is missing or refused ends up empty, which means the normal look, so
 * `load` has a shader to return either way.
 */
#include "engine/graphics/shader.h"

#include <fmt/core.h>

#include "core/text.h"
#include "engine/graphics/renderer.h"
#include "engine/runtime/diagnostics.h"
#include "engine/runtime/file_source.h"

namespace engine {

// `_readsFrame` searches the member, as the parameter has been moved from by then; this relies on
// `_fragmentSource` being declared first.
Shader::Shader(std::string vertexSource, std::string fragmentSource)
    : _vertexSource(std::move(vertexSource)),
      _fragmentSource(std::move(fragmentSource)),
      _readsFrame(_fragmentSource.find("u_frame") != std::string::npos) {}

void Shader::setUniform(std::string_view name, float value) {
    _uniforms.insert_or_assign(std::string(name), value);
}

Shaders::Shaders(const FileSource& files, Diagnostics& diagnostics, Renderer* renderer)
    : _files(files), _diagnostics(diagnostics), _renderer(renderer) {}

Shader& Shaders::load(std::string_view key, std::string_view vertexFile, std::string_view fragmentFile) {
    Shader shader(vertexFile.empty() ? "" : readSource(vertexFile), readSource(fragmentFile));
    if (_renderer && !shader.fragmentSource().empty()) {
        if (const std::optional<std::string> complaint = _renderer->compile(shader)) {
            _diagnostics.reportProblem(fmt::format("broken shader {}: {}", fragmentFile, core::trim(*complaint)));
            shader = Shader("", "");
        }
    }
    // Assigning into the existing entry keeps pointers to that key's shader valid, and they now
    // see the new one. Its uniforms start out empty.
    return _shaders.insert_or_assign(std::string(key), std::move(shader)).first->second;
}

Shader* Shaders::find(std::string_view key) {
    const auto found = _shaders.find(key);
    return found == _shaders.end() ? nullptr : &found->second;
}

std::string Shaders::readSource(std::string_view file) {
    std::optional<std::string> source = _files.read(file);
    if (!source) _diagnostics.reportProblem(fmt::format("missing shader {}", file));
    return std::move(source).value_or("");
}

}  // namespace engine
