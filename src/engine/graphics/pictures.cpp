#include "engine/graphics/pictures.h"

#include <SDL_thread.h>
#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "core/json.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"
#include "engine/runtime/diagnostics.h"
#include "engine/runtime/file_source.h"

namespace engine {
namespace {

Rect readRect(const core::JsonReader& list) {
    constexpr double kLimit = 1e6;
    const auto at = [&](std::size_t i) { return static_cast<float>(std::clamp(list.at(i).numberOr(0), 0.0, kLimit)); };
    return {at(0), at(1), at(2), at(3)};
}

/// A file that turns out to be broken draws as nothing.
Image decode(const std::string& path, Diagnostics& diagnostics) {
    std::optional<Image> image = Image::load(path);
    if (!image) {
        diagnostics.reportProblem(fmt::format("broken picture {}", path));
        return Image::filled({1, 1}, kBlack.withAlpha(0));
    }
    image->premultiply();
    return std::move(*image);
}

/// Touches nothing but the file, so that it can run on any thread. A broken file is left to the loader to report.
std::optional<Texture::Pixels> decodeWithHalvings(const std::string& path) {
    // SDL keeps an error text for each thread that sets one. This thread ends with the decoding, so it lets go of it.
    const struct ThreadEnd {
        ~ThreadEnd() { SDL_TLSCleanup(); }
    } threadEnd;
    std::optional<Image> image = Image::load(path);
    if (!image) return std::nullopt;
    image->premultiply();
    std::vector<Image> halvings = image->halvings();
    return Texture::Pixels{std::move(*image), std::move(halvings)};
}

}  // namespace

Pictures::Pictures(const FileSource& files, Diagnostics& diagnostics, Renderer* renderer)
    : _files(files), _diagnostics(diagnostics), _renderer(renderer) {}

bool Pictures::loadIndex(std::string_view file) {
    const core::JsonReader images = core::JsonReader::parse(_files.read(file).value_or(""))["images"];
    if (!images.exists()) {
        _diagnostics.reportProblem(fmt::format("missing or broken resource index {}", file));
        return false;
    }
    _index.clear();
    _sheets.clear();
    _textures.clear();
    for (const auto& [name, image] : images.members(kMostResourceEntries)) {
        const bool inSheet = image["sheet"].exists();
        _index[name] = {image[inSheet ? "sheet" : "file"].textOr(), inSheet, readRect(image["centre"]), name};
    }
    return true;
}

void Pictures::preferTwins(std::string_view suffix) {
    for (auto& [name, entry] : _index) {
        if (const auto twin = _index.find(name + std::string(suffix)); twin != _index.end()) entry = twin->second;
    }
}

SpriteFrame Pictures::frame(std::string_view picture) {
    const auto listed = _index.find(picture);
    if (listed == _index.end()) return SpriteFrame::whole(texture(picture));
    const Entry& entry = listed->second;
    SpriteFrame found = entry.inSheet ? sheetFrame(entry.file, entry.frame) : SpriteFrame::whole(texture(entry.file));
    found.center = entry.center;
    return found;
}

SpriteFrame Pictures::tryFile(std::string_view file) {
    return SpriteFrame::whole(open(file));
}

const Pictures::Sheet& Pictures::sheet(const std::string& file) {
    const auto [place, isNew] = _sheets.try_emplace(file);
    Sheet& sheet = place->second;
    if (isNew) {
        const core::JsonReader json = core::JsonReader::parse(_files.read(file).value_or(""));
        sheet.texture = json["texture"].textOr();
        for (const auto& [name, pixels] : json["frames"].members(kMostResourceEntries))
            sheet.frames[name] = readRect(pixels);
    }
    return sheet;
}

SpriteFrame Pictures::sheetFrame(const std::string& file, std::string_view name) {
    const Sheet& source = sheet(file);
    const auto found = source.frames.find(name);
    if (found == source.frames.end() || found->second.empty()) {
        _diagnostics.reportProblem(fmt::format("missing or broken sheet {}: no picture {}", file, name));
        return {};
    }
    const Rect& pixels = found->second;
    return SpriteFrame::whole(texture(source.texture))
        .part(Rect::of(pixels.size() / kPixelsPerPoint, pixels.origin() / kPixelsPerPoint));
}

std::shared_ptr<Texture> Pictures::texture(std::string_view file) {
    std::shared_ptr<Texture> found = open(file);
    if (!found) {
        _diagnostics.reportProblem(fmt::format("{} picture {}", _files.locate(file) ? "broken" : "missing", file));
    }
    return found;
}

std::shared_ptr<Texture> Pictures::open(std::string_view file) {
    if (const auto cached = _textures.find(file); cached != _textures.end()) {
        if (std::shared_ptr<Texture> inUse = cached->second.lock()) return inUse;
    }
    const std::optional<std::string> path = _files.locate(file);
    const std::optional<PixelSize> size = path ? Image::measure(*path) : std::nullopt;
    if (!size) return nullptr;
    auto opened = std::make_shared<Texture>(*size, [this, path] { return decode(*path, _diagnostics); });
    _textures.insert_or_assign(std::string(file), opened);
    return opened;
}

void Pictures::preload(Texture& texture) {
    if (_renderer) _renderer->upload(texture);
}

void Pictures::decodeAside(Texture& texture) {
    if (!_renderer || texture.gpu() || texture.supplied().valid()) return;
    const auto opened = entryOf(texture);
    const std::optional<std::string> path = opened == _textures.end() ? std::nullopt : _files.locate(opened->first);
    if (path) texture.supply(std::async(std::launch::async, decodeWithHalvings, *path));
}

std::map<std::string, std::weak_ptr<Texture>, std::less<>>::iterator Pictures::entryOf(const Texture& texture) {
    return std::ranges::find_if(_textures, [&](const auto& entry) { return entry.second.lock().get() == &texture; });
}

std::vector<Pictures::Coming> Pictures::missingFrom(const DrawList& list) {
    std::vector<Coming> missing;
    if (!_renderer) return missing;
    for (const Batch& batch : list.batches()) {
        for (Texture* texture : std::span(batch.textures).first(static_cast<std::size_t>(batch.textureCount))) {
            const auto isListed = [texture](const Coming& listed) { return listed.texture.get() == texture; };
            if (!texture || texture->gpu() || !texture->loader() || std::ranges::any_of(missing, isListed)) continue;
            if (const auto opened = entryOf(*texture); opened != _textures.end()) {
                missing.push_back({.texture = opened->second.lock()});
            }
        }
    }
    return missing;
}

void Pictures::bringOn(std::vector<Coming>& coming) {
    std::erase_if(coming, [](const Coming& picture) { return picture.texture->gpu() != nullptr; });
    const auto decoding = std::span(coming).first(std::min(coming.size(), kDecodedAtOnce));
    for (Coming& picture : decoding) {
        if (std::exchange(picture.isDecoding, true)) {
            --picture.framesLeft;
        } else {
            decodeAside(*picture.texture);
        }
    }
    const auto due = std::ranges::find_if(decoding, [](const Coming& picture) { return picture.framesLeft <= 0; });
    if (due == decoding.end()) return;
    preload(*due->texture);
    coming.erase(coming.begin() + (due - decoding.begin()));
}

void Pictures::unload(Texture& texture) {
    if (!texture.loader()) return;
    texture.gpu().reset();
    texture.supplied() = {};
}

std::size_t Pictures::loadedCount() const {
    const auto inUse = [](const auto& entry) { return !entry.second.expired(); };
    return static_cast<std::size_t>(std::ranges::count_if(_textures, inUse));
}

}  // namespace engine
