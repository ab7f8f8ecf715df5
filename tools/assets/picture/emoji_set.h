#pragma once

#include <mutex>
#include <string>
#include <utility>

#include "assets/support/cache.h"
#include "assets/support/words.h"

namespace assets {

/// The icon set's `icons.json`. Each emoji is rendered once, large, and then placed as an image: its many filters
/// come out right only at a high resolution, and would be slow on a big canvas.
class EmojiSet {
public:
    EmojiSet(Path file, const Cache& cache) : _file(std::move(file)), _cache(cache) {}

    /// An image address that stands for the emoji at that size in points, until `embed` fills it in.
    static std::string placeholder(const std::string& name, double size);

    /// Replaces each placeholder with the pixels. May be called from any thread.
    std::string embed(std::string svg) const;

    Words namesHolding(const std::string& word) const;

private:
    const std::string& text() const;
    std::string body(const std::string& name) const;
    std::string png(const std::string& name, int pixels) const;

    Path _file;
    const Cache& _cache;
    mutable std::once_flag _read;
    mutable std::string _text;
};

}  // namespace assets
