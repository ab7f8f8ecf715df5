#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/graphics/sprite_frame.h"

namespace engine {

class Diagnostics;
class DrawList;
class FileSource;
class Renderer;

/// Finds pictures by name or by file. A texture is shared, and stays loaded while any frame or pointer refers to it.
/// What is missing or broken is reported to the diagnostics, naming the file, and comes back empty.
class Pictures {
public:
    Pictures(const FileSource& files, Diagnostics& diagnostics, Renderer* renderer);

    /// Learns the picture names of a resource index, in place of those known so far.
    bool loadIndex(std::string_view file = "resources.json");
    /// From now on each name that has a twin with this suffix, such as a translation, gives the twin's picture.
    void preferTwins(std::string_view suffix);
    /// Whether the index has the name.
    bool has(std::string_view name) const { return _index.contains(name); }

    /// The picture of that name in the index, or else the whole of that PNG or JPEG file.
    SpriteFrame frame(std::string_view picture);
    /// Like `frame` for a file that may well be absent or broken, such as a download: nothing is reported.
    SpriteFrame tryFile(std::string_view file);
    /// A picture from outside the game, such as a download, for a slot that draws it at most `slot` points large. It is
    /// refused, empty and without a word, when its header says it is larger than the slot at the largest scale the game
    /// draws (see mostPixels), or when with the pictures from outside in use it would hold more than their bound.
    SpriteFrame outside(std::string_view file, Size slot);
    /// The pixels of a slot of that many points at the largest scale the game draws, the scale its own pictures have.
    static constexpr PixelSize mostPixels(Size slot) {
        const auto pixels = [](float points) {
            const auto whole = static_cast<int>(points * kPixelsPerPoint);
            return whole < points * kPixelsPerPoint ? whole + 1 : whole;
        };
        return {pixels(slot.width), pixels(slot.height)};
    }
    /// What the pictures from outside in use may hold at most, decoded with their halvings.
    void boundOutside(std::size_t bytes) { _outsideBytes = bytes; }
    /// What a picture of that size holds decoded with its halvings, which add a third at most, and a pixel a row.
    static constexpr std::size_t decodedBytes(PixelSize size) {
        const auto width = static_cast<std::size_t>(size.width);
        const auto height = static_cast<std::size_t>(size.height);
        const std::size_t whole = width * height * sizeof(Color);
        return whole + whole / 3 + 2 * sizeof(Color) * (width > height ? width : height);
    }
    /// What the pictures from outside in use hold now.
    std::size_t outsideHeld() const;
    std::shared_ptr<Texture> texture(std::string_view file);
    /// One step of bringing a texture of a file to the card without waiting: starts its decoding aside, or sends the
    /// card a frame's part of it once its pixels are there. True once it is on the card, as a texture without a file
    /// always is.
    bool preload(Texture& texture);
    /// What a frame sends the card of the pictures on their way there, in bytes of pixels and their halvings. A
    /// software driver copies them at about a gigabyte a second on a busy processor, so a frame gives it a few
    /// milliseconds, and the largest sheet with its halvings takes four frames.
    static constexpr std::size_t kBytesPerFrame = std::size_t{4} << 20;
    /// Gives the pictures a new frame's bytes to send.
    void startFrame() { _bytesLeft = kBytesPerFrame; }
    /// Starts decoding the pixels of a texture of a file, and their halvings, on a thread of their own. Its upload then
    /// takes a few milliseconds of the main thread however large it is, after waiting for that thread if need be.
    void decodeAside(Texture& texture);
    /// The frames to give that thread before the upload: the largest sheet takes about three at sixty frames a second,
    /// and more leaves room for a busy processor or a faster display.
    static constexpr int kFramesToDecode = 8;
    /// Frees the pixels of a texture that is still referred to. They are read again if it is drawn again.
    static void unload(Texture& texture);
    /// A picture on its way to the card.
    struct Coming {
        std::shared_ptr<Texture> texture;
        /// Frames until its upload, counted once its decoding has started.
        int framesLeft = kFramesToDecode;
        bool isDecoding = false;
    };
    /// The pictures of files that `list` draws from and that are not on the card yet.
    std::vector<Coming> missingFrom(const DrawList& list);
    /// Adds to `coming` those of `missingFrom(list)` that it does not hold yet.
    void addMissing(const DrawList& list, std::vector<Coming>& coming);
    /// Decodes and uploads at once every picture that `list` misses, as a tool that reads the screen back needs.
    void uploadNow(const DrawList& list);
    /// One frame's part of bringing `coming` to the card: what is there already leaves the list, the first few are
    /// decoded on the side (see decodeAside), and one of them whose frames are up is sent, as much of it as the frame's
    /// bytes allow. Counted in frames, not in time, it takes as many frames on any machine.
    void bringOn(std::vector<Coming>& coming);
    /// How many of the coming pictures are decoded at once, so that the pixels of only so many are held.
    static constexpr std::size_t kDecodedAtOnce = 2;

    /// Waits until every picture in use that is being decoded aside is decoded: for tools that run in virtual time.
    void finishDecoding();

    /// How many textures are in use.
    std::size_t loadedCount() const;

private:
    struct Entry {
        std::string file;
        bool inSheet = false;
        Rect center;
        /// Its name in the sheet.
        std::string frame;
    };
    struct Sheet {
        std::string texture;
        std::map<std::string, Rect, std::less<>> frames;
    };

    /// A texture in use, with the most pixels that its file may decode to.
    struct Opened {
        std::weak_ptr<Texture> texture;
        PixelSize most{kLargestSide, kLargestSide};
        bool isOutside = false;
    };
    using OpenedMap = std::map<std::string, Opened, std::less<>>;

    const Sheet& sheet(const std::string& file);
    SpriteFrame sheetFrame(const std::string& file, std::string_view name);
    std::shared_ptr<Texture> open(std::string_view file, std::optional<PixelSize> outsideMost = std::nullopt);
    /// The entry of a texture in use, or the end.
    OpenedMap::iterator entryOf(const Texture& texture);

    const FileSource& _files;
    Diagnostics& _diagnostics;
    Renderer* _renderer;
    std::map<std::string, Entry, std::less<>> _index;
    std::map<std::string, Sheet, std::less<>> _sheets;
    OpenedMap _textures;
    std::size_t _outsideBytes = SIZE_MAX;
    std::size_t _bytesLeft = kBytesPerFrame;
};

/// Those of the current director.
Pictures& pictures();

}  // namespace engine
