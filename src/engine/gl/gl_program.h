#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/result.h"
#include "engine/geometry/geometry.h"
#include "engine/graphics/texture.h"

namespace engine {

/// A linked program whose attributes are laid out for `Vertex`.
class GlProgram : public GpuResource {
public:
    enum Attribute : unsigned { position, texCoord, color, slot };

    /// An empty vertex source stands for the standard stage.
    static core::Result<std::unique_ptr<GlProgram>> link(const std::string& vertexSource,
                                                         const std::string& fragmentSource);
    /// The normal look, from that many textures.
    static std::string standardFragment(int textureCount);
    /// Drops the pixels whose alpha is not above `u_threshold`.
    static std::string cutoutFragment();

    GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() override;

    void use(Size screen);
    /// While in use. A name that the program lacks is ignored.
    void set(const std::string& name, float value);
    void set(const std::string& name, const Rect& value);

private:
    int locationOf(const std::string& name);

    unsigned _name;
    Size _screen;
    std::map<std::string, int, std::less<>> _locations;
};

}  // namespace engine
