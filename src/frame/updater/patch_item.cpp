/*
 * Converts a patch entry from JSON and back, with the same four keys both ways.
 */
#include "frame/updater/patch_item.h"

#include "core/numbers.h"
#include "platform/files/path.h"

namespace frame {
namespace {

constexpr std::string_view FILE_KEY = "file";
constexpr std::string_view MD5_KEY = "md5";
constexpr std::string_view SIZE_KEY = "size";
constexpr std::string_view STATUS_KEY = "status";

}  // namespace

std::optional<PatchItem> PatchItem::parse(const core::JsonReader& entry) {
    const auto file = entry[FILE_KEY].text();
    // The file name alone is required; a missing size becomes 0, with which PatchDownloader sets
    // no limit of its own for the patch.
    if (!file) return std::nullopt;
    // The values are given by position, so they depend on the order of PatchItem's fields.
    return PatchItem{*file, entry[MD5_KEY].textOr(), entry[SIZE_KEY].int64Or(0),
                     static_cast<PatchStatus>(entry[STATUS_KEY].integerOr(0))};
}

core::Json PatchItem::genJsonObj() const {
    return core::Json::object(
        {{FILE_KEY, fileName}, {MD5_KEY, md5}, {SIZE_KEY, fileSize}, {STATUS_KEY, core::toInt(status)}});
}

bool PatchItem::hasPlainFileName() const {
    return platform::isPlainFileName(fileName);
}

}  // namespace frame
