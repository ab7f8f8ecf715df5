/*
 * Turns picture names into sprite frames and brings the textures behind them to the card over
 * several frames. A name leads through the index to a file or to a rectangle of a sheet, and ends
 * in `open`, which measures the header and makes a texture without decoding it. The pixels come
 * later, from a thread started by `decodeAside` or from the texture's loader, and `preload` sends
 * them within the bytes that `startFrame` renews. `_textures` holds weak pointers, so an entry can
 * outlast its texture and must be locked or checked before use.
 */
#include "engine/graphics/pictures.h"

#include <SDL_thread.h>
#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "core/json.h"
#include "engine/graphics/decode_aside.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"
#include "engine/runtime/diagnostics.h"
#include "engine/runtime/file_source.h"

namespace engine {
namespace {

Rect readRect(const core::JsonReader& list) {
    constexpr double kLimit = 1e6;
    // Held in range before the narrowing to float: -5 reads as 0, and 2e6 as 1e6.
    const auto at = [&](std::size_t i) { return static_cast<float>(std::clamp(list.at(i).numberOr(0), 0.0, kLimit)); };
    return {at(0), at(1), at(2), at(3)};
}

/// A file that turns out to be broken draws as nothing.
Image decode(const std::string& path, PixelSize most, Diagnostics& diagnostics) {
    std::optional<Image> image = Image::load(path, most);
    if (!image) {
        diagnostics.reportProblem(fmt::format("broken picture {}", path));
        return Image::filled({1, 1}, kBlack.withAlpha(0));
    }
    image->premultiply();
    return std::move(*image);
}

/// Touches nothing but the file, so that it can run on any thread. A broken file is left to the loader to report.
std::optional<Texture::Pixels> decodeWithHalvings(const std::string& path, PixelSize most) {
    // SDL keeps an error text for each thread that sets one. This thread ends with the decoding, so it lets go of it.
    const struct ThreadEnd {
        ~ThreadEnd() { SDL_TLSCleanup(); }
    } threadEnd;
    // Declared after `threadEnd`, so the image and its halvings are destroyed before the thread's
    // cleanup runs.
    std::optional<Image> image = Image::load(path, most);
    if (!image) return std::nullopt;
    image->premultiply();
    // Taken after premultiplying, so that the colour of transparent pixels doesn't bleed into the
    // means.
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
    // A failed load has returned by now, with the earlier names still in place. Textures that
    // frames hold live on, but a later request opens their file anew.
    _index.clear();
    _sheets.clear();
    _textures.clear();
    for (const auto& [name, image] : images.members(kMostResourceEntries)) {
        // A `sheet` key wins over `file`; the entry's own name is then what is looked up in that
        // sheet.
        const bool inSheet = image["sheet"].exists();
        _index[name] = {image[inSheet ? "sheet" : "file"].textOr(), inSheet, readRect(image["centre"]), name};
    }
    return true;
}

void Pictures::preferTwins(std::string_view suffix) {
    for (auto& [name, entry] : _index) {
        // The whole entry is copied, so a sheet is asked for the twin's name. A name sorts before
        // its longer twin, and so copies it before the twin's own entry can be replaced.
        if (const auto twin = _index.find(name + std::string(suffix)); twin != _index.end()) entry = twin->second;
    }
}

SpriteFrame Pictures::frame(std::string_view picture) {
    const auto listed = _index.find(picture);
    if (listed == _index.end()) return SpriteFrame::whole(texture(picture));
    const Entry& entry = listed->second;
    SpriteFrame found = entry.inSheet ? sheetFrame(entry.file, entry.frame) : SpriteFrame::whole(texture(entry.file));
    // `whole` and `part` leave the centre empty, so it is filled in last.
    found.center = entry.center;
    return found;
}

SpriteFrame Pictures::tryFile(std::string_view file) {
    return SpriteFrame::whole(open(file));
}

SpriteFrame Pictures::outside(std::string_view file, Size slot) {
    return SpriteFrame::whole(open(file, mostPixels(slot)));
}

std::size_t Pictures::outsideHeld() const {
    std::size_t held = 0;
    for (const auto& [file, opened] : _textures) {
        if (const std::shared_ptr<Texture> inUse = opened.texture.lock(); inUse && opened.isOutside) {
            // Worked out from the size, whether or not the pixels are decoded yet. At four bytes a
            // colour, 100 by 50 counts 20000 + 6666 + 800 = 27466 bytes.
            held += decodedBytes(inUse->size());
        }
    }
    return held;
}

const Pictures::Sheet& Pictures::sheet(const std::string& file) {
    // A sheet is read once, and one that can't be read stays as an empty entry until `loadIndex`
    // clears it. Adding to a map moves nothing, so references to other sheets hold.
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
    // Sheets measure in pixels and `part` in points: x 64 and width 20 become 32 and 10. If the
    // texture didn't open, `whole` gives an empty frame and `part` passes on an empty one.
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

std::shared_ptr<Texture> Pictures::open(std::string_view file, std::optional<PixelSize> outsideMost) {
    if (const auto cached = _textures.find(file); cached != _textures.end()) {
        // An expired entry falls through, and is replaced once the file is opened again.
        if (std::shared_ptr<Texture> inUse = cached->second.texture.lock()) {
            return !outsideMost || inUse->size().fitsIn(*outsideMost) ? inUse : nullptr;
        }
    }
    const std::optional<std::string> path = _files.locate(file);
    const std::optional<PixelSize> size = path ? Image::measure(*path) : std::nullopt;
    if (!size) return nullptr;
    const PixelSize most = outsideMost.value_or(PixelSize{kLargestSide, kLargestSide});
    if (!size->fitsIn(most)) return nullptr;
    // Judged from the header, before any pixels take up memory. Reaching the bound exactly is
    // still allowed.
    if (outsideMost && outsideHeld() + decodedBytes(*size) > _outsideBytes) return nullptr;
    // The loader reads the file again when it runs, so it carries `most` along to hold the file to
    // the same limit. It also captures `this`, so it may only run while this object lives.
    auto opened = std::make_shared<Texture>(*size, [this, path, most] { return decode(*path, most, _diagnostics); });
    opened->setFromFile();
    _textures.insert_or_assign(std::string(file), Opened{opened, most, outsideMost.has_value()});
    return opened;
}

bool Pictures::preload(Texture& texture) {
    if (!_renderer || texture.gpu() || !texture.loader()) return true;
    decodeAside(texture);
    // A file that can no longer be found has nothing to wait for, and draws as nothing.
    if (texture.supplied().valid() && !texture.isSupplyReady()) return false;
    // Every picture sent in a frame draws on the same `_bytesLeft`. False means that a later call
    // carries on.
    return _renderer->send(texture, _bytesLeft);
}

void Pictures::decodeAside(Texture& texture) {
    // Passing over a texture that is being decoded or partly sent lets callers ask again each
    // frame without starting a second thread.
    if (!_renderer || texture.gpu() || texture.supplied().valid() || texture.sending()) return;
    const auto opened = entryOf(texture);
    // A texture doesn't know its file; the key of its entry does. If the file is gone nothing is
    // supplied, which `preload` and `bringOn` take as nothing to wait for.
    const std::optional<std::string> path = opened == _textures.end() ? std::nullopt : _files.locate(opened->first);
    if (path) texture.supply(decodeOnTheSide(decodeWithHalvings, *path, opened->second.most));
}

Pictures::OpenedMap::iterator Pictures::entryOf(const Texture& texture) {
    return std::ranges::find_if(_textures,
                                [&](const auto& entry) { return entry.second.texture.lock().get() == &texture; });
}

void Pictures::addMissing(const DrawList& list, std::vector<Coming>& coming) {
    for (Coming& picture : missingFrom(list)) {
        const auto isListed = [&picture](const Coming& listed) { return listed.texture == picture.texture; };
        // A picture already listed keeps its countdown. New ones go to the back, so `bringOn`
        // takes the earliest first.
        if (std::ranges::none_of(coming, isListed)) coming.push_back(std::move(picture));
    }
}

void Pictures::uploadNow(const DrawList& list) {
    // Without a renderer `missingFrom` gives an empty list, so the null pointer is never followed.
    for (const Coming& picture : missingFrom(list)) _renderer->upload(*picture.texture);
}

std::vector<Pictures::Coming> Pictures::missingFrom(const DrawList& list) {
    std::vector<Coming> missing;
    if (!_renderer) return missing;
    for (const Batch& batch : list.batches()) {
        for (Texture* texture : std::span(batch.textures).first(static_cast<std::size_t>(batch.textureCount))) {
            const auto isListed = [texture](const Coming& listed) { return listed.texture.get() == texture; };
            if (!texture || texture->gpu() || !texture->loader() || std::ranges::any_of(missing, isListed)) continue;
            if (const auto opened = entryOf(*texture); opened != _textures.end()) {
                // The batch has only a plain pointer; the shared one keeps the texture alive on
                // its way to the card.
                missing.push_back({.texture = opened->second.texture.lock()});
            }
        }
    }
    return missing;
}

void Pictures::bringOn(std::vector<Coming>& coming) {
    std::erase_if(coming, [](const Coming& picture) { return picture.texture->gpu() != nullptr; });
    const auto decoding = std::span(coming).first(std::min(coming.size(), kDecodedAtOnce));
    for (Coming& picture : decoding) {
        // The first call only starts the decoding and later ones count down, so with 8 frames a
        // picture falls due on the ninth call at the earliest.
        if (std::exchange(picture.isDecoding, true)) {
            --picture.framesLeft;
        } else {
            decodeAside(*picture.texture);
        }
    }
    // A picture whose decoding takes longer than its frames waits on: the frame never waits for it.
    const auto due = std::ranges::find_if(decoding, [](const Coming& picture) {
        return picture.framesLeft <= 0 && (picture.texture->isSupplyReady() || !picture.texture->supplied().valid());
    });
    if (due == decoding.end() || !preload(*due->texture)) return;
    // `decoding` views the front of `coming`, so an offset in one is the place in the other.
    // Erasing comes last because it spoils that view.
    coming.erase(coming.begin() + (due - decoding.begin()));
}

void Pictures::unload(Texture& texture) {
    // A canvas has no loader to bring its pixels back, so it is left alone.
    if (!texture.loader()) return;
    texture.gpu().reset();
    texture.supplied() = {};
    texture.sending().reset();
}

void Pictures::finishDecoding() {
    for (const auto& [file, opened] : _textures) {
        if (const std::shared_ptr<Texture> inUse = opened.texture.lock(); inUse && inUse->supplied().valid()) {
            // Waits without taking the result, which stays there for the upload.
            inUse->supplied().wait();
        }
    }
}

std::size_t Pictures::loadedCount() const {
    const auto inUse = [](const auto& entry) { return !entry.second.texture.expired(); };
    return static_cast<std::size_t>(std::ranges::count_if(_textures, inUse));
}

}  // namespace engine
