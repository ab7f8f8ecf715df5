/*
 * Compiles and links shader programs, writes the fragment sources of the built-in looks and
 * remembers where each uniform lives. link fixes the attribute places and sampler units once;
 * afterwards use has to come before set, since GL changes uniforms only in the program in use.
 * Uniform values stay with their program, which lets use skip the projection while the screen is
 * unchanged.
 */
#include "engine/gl/gl_program.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <utility>

#include "engine/graphics/draw_list.h"

namespace engine {
namespace {

constexpr const char* kStandardVertex = R"(
uniform mat4 u_projection;
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
attribute float a_slot;
varying vec2 v_texCoord;
varying vec4 v_color;
varying float v_slot;
void main() {
    v_texCoord = a_texCoord;
    v_color = a_color;
    v_slot = a_slot;
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
})";

/// Goes before every fragment source. Half precision could not address a large sheet, and the bias favours the larger
/// mipmap, without which pictures shown at half their pixels (the usual case) would be soft.
constexpr const char* kFragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
#define texture2D(sampler, uv) texture2D(sampler, uv, -0.7)
#line 1
)";

constexpr const char* kFragmentInputs = R"(
varying vec2 v_texCoord;
varying vec4 v_color;
varying float v_slot;
)";

std::string samplerName(int slot) {
    return slot == 0 ? "u_texture" : fmt::format("u_texture{}", slot);
}

core::Error complaintOf(GLuint object, decltype(glGetShaderInfoLog)* readLog) {
    // A longer complaint is cut to 1023 characters.
    std::array<char, 1024> log{};
    readLog(object, log.size(), nullptr, log.data());
    return {log.data()};
}

core::Result<> attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // takes effect with the program's end
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) return complaintOf(shader, glGetShaderInfoLog);
    return {};
}

}  // namespace

core::Result<std::unique_ptr<GlProgram>> GlProgram::link(const std::string& vertexSource,
                                                         const std::string& fragmentSource) {
    // Owned from here on, so every early return deletes the program and with it the attached
    // shaders.
    auto program = std::make_unique<GlProgram>();
    const GLuint name = program->_name;
    core::Result<> stage = attach(name, GL_VERTEX_SHADER, vertexSource.empty() ? kStandardVertex : vertexSource);
    // The prelude's macro takes exactly two arguments, so a fragment source cannot give texture2D
    // a bias of its own. Its #line makes the driver's line numbers relate to the source and not to
    // the prelude.
    if (stage) stage = attach(name, GL_FRAGMENT_SHADER, kFragmentPrelude + fragmentSource);
    if (!stage) return stage.error();

    // Attribute places take effect only at the next link, so they are bound before it.
    glBindAttribLocation(name, position, "a_position");
    glBindAttribLocation(name, texCoord, "a_texCoord");
    glBindAttribLocation(name, color, "a_color");
    glBindAttribLocation(name, slot, "a_slot");
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) return complaintOf(name, glGetProgramInfoLog);

    glUseProgram(name);
    // A sampler that the program lacks has the location -1, which GL ignores.
    for (int unit = 0; unit < kTextureSlots; ++unit) glUniform1i(program->locationOf(samplerName(unit)), unit);
    return program;
}

std::string GlProgram::standardFragment(int textureCount) {
    std::string samplers;
    std::string choice;
    for (int unit = 0; unit < textureCount; ++unit) {
        const std::string sample = fmt::format("texel = texture2D({}, v_texCoord);", samplerName(unit));
        samplers += fmt::format("uniform sampler2D {};\n", samplerName(unit));
        // The slot arrives as an interpolated float, so it is compared halfway between whole
        // numbers: with two textures, below 0.5 samples u_texture and anything else u_texture1.
        // The last one needs no test. It is a chain of ifs because GLSL ES 1.00 need not support
        // picking a sampler by a varying index.
        choice += unit + 1 < textureCount ? fmt::format("if (v_slot < {}.5) {}\nelse ", unit, sample) : sample;
    }
    return fmt::format("{}{}void main() {{ vec4 texel;\n{}\ngl_FragColor = texel * v_color; }}", kFragmentInputs,
                       samplers, choice);
}

std::string GlProgram::cutoutFragment() {
    return std::string(kFragmentInputs) + R"(
uniform sampler2D u_texture;
uniform float u_threshold;
void main() {
    if (texture2D(u_texture, v_texCoord).a <= u_threshold) discard;
    gl_FragColor = v_color;
})";
}

GlProgram::GlProgram() : _name(glCreateProgram()) {}

GlProgram::~GlProgram() {
    glDeleteProgram(_name);
}

void GlProgram::use(Size screen) {
    glUseProgram(_name);
    if (std::exchange(_screen, screen) == screen) return;
    // Column by column, as GL wants it. x from 0 to the width becomes -1 to 1: on a screen 800
    // wide, 400 gives 400 * 2 / 800 - 1 = 0.
    const std::array<float, 16> projection{
        2 / screen.width, 0, 0, 0, 0, 2 / screen.height, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
    glUniformMatrix4fv(locationOf("u_projection"), 1, GL_FALSE, projection.data());
}

void GlProgram::set(const std::string& name, float value) {
    glUniform1f(locationOf(name), value);
}

void GlProgram::set(const std::string& name, const Rect& value) {
    glUniform4f(locationOf(name), value.x, value.y, value.width, value.height);
}

int GlProgram::locationOf(const std::string& name) {
    const auto [place, isNew] = _locations.try_emplace(name);
    // The -1 of a missing uniform is kept too, so the driver is asked once for each name.
    if (isNew) place->second = glGetUniformLocation(_name, name.c_str());
    return place->second;
}

}  // namespace engine
