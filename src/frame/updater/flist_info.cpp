/*
 * Turns a manifest's JSON into a FlistInfo, found either along the search order or at a full path.
 * Both ways share one parser, and a manifest that can't be used shows in isValid.
 */
#include "frame/updater/flist_info.h"

#include "core/json.h"
#include "core/log.h"
#include "platform/files/file_util.h"

namespace frame {
namespace {

FlistInfo parse(std::string_view text) {
    const auto record = core::JsonReader::parse(text);
    const auto coreVersion = record["core"].integer();
    const auto cppVersion = record["cpp_version"].integer();
    const auto resVersion = record["res_version"].integer();
    // All three versions are required: with core 1 and cpp_version 1 but no res_version, the
    // result is invalid and 0, 0, 0, not 1, 1, 0.
    if (!coreVersion || !cppVersion || !resVersion) return {};
    return {
        .isValid = true,
        .version = {*coreVersion, *cppVersion, *resVersion},
        .needRestart = record["needRestart"].integerOr(0) > 0,
        .needRelaunch = record["needRelaunch"].integerOr(0) > 0,
    };
}

}  // namespace

FlistInfo FlistInfo::createWithRequire(const platform::FileUtil& files) {
    const auto text = files.readResource(FLIST);
    return text ? parse(*text) : FlistInfo();
}

FlistInfo FlistInfo::createWithFullPath(const platform::FileUtil& files, const std::string& path) {
    core::log("do file {}", path);
    const std::string text = files.getTextFileContent(path);
    const FlistInfo flist = parse(text);
    if (!flist.isValid) {
        core::log("FlistInfo:doFileInFullpath failed, {}\t{}", text.empty() ? "empty content." : "invalid chunk.",
                  path);
    }
    return flist;
}

}  // namespace frame
