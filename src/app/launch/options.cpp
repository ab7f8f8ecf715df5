/*
 * Turns the command line into an Options value, or into an error that says what was refused.
 * describe() ties each option to a field and a parse function, and CLI11 calls that function when
 * it meets the option. A refusal travels as an exception through the library and becomes a
 * core::Error in parseOptions(). Options that are not given stay empty, so that callers can choose
 * their own defaults.
 */
#include "app/launch/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "core/text.h"
#include "platform/http/url.h"

namespace app {
namespace {

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;

core::Result<std::string> parsePath(std::string_view text) {
    if (text.empty()) return core::Error{"the path is empty"};
    return std::string(text);
}

core::Result<std::string> parseServer(std::string_view text) {
    if (!platform::isWebUrl(text)) return core::Error{fmt::format("\"{}\" is not an http or https address", text)};
    return std::string(text);
}

core::Result<std::int64_t> parseCount(std::string_view text) {
    // Text that is no integer becomes -1 and so is refused together with negative numbers: "abc"
    // and "-5" both fail, while "0" passes.
    const std::int64_t count = core::parseInteger(text).value_or(-1);
    if (count < 0) return core::Error{fmt::format("\"{}\" is not a count", text)};
    return count;
}

/// Adds an option whose text `parse` turns into `value`, or refuses.
template <class T>
CLI::Option* addOption(CLI::App& parser, const std::string& name, std::optional<T>& value,
                       core::Result<T> (*parse)(std::string_view), const std::string& description) {
    // The field is captured by reference, so the Options must stay in place until parsing is over.
    // The name and the parse function are copied.
    const auto assign = [name, &value, parse](const std::string& text) {
        const core::Result<T> parsed = parse(text);
        // CLI11 callbacks report failure by throwing. This type is a CLI::ParseError, which
        // parseOptions() catches.
        if (!parsed) throw CLI::ValidationError(name, parsed.error().message);
        value = *parsed;
    };
    return parser.add_option_function<std::string>(name, assign, description);
}

void describe(CLI::App& parser, Options& options) {
    addOption(parser, "--data-dir", options.dataDir, parsePath, "Where saves and patches are kept")->type_name("DIR");
    addOption(parser, "--config", options.configFile, parsePath, "A JSON settings file")->type_name("FILE");
    addOption(parser, "--size", options.size, parseSize, "The window's size in pixels")->type_name("WxH");
    addOption(parser, "--language", options.language, parseLanguage, "In place of the locale's")->type_name("en|ja");
    CLI::Option* server = addOption(parser, "--server", options.server, parseServer, "The game server's base address");
    server->type_name("URL");
    // Giving both --offline and --server is a parse error.
    parser.add_flag("--offline", options.offline, "Play without any server")->excludes(server);
    addOption(parser, "--frames", options.frames, parseCount, "Quit after this many frames")->type_name("N");
}

}  // namespace

core::Result<Options> parseOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App parser("Zentrik, a match-three game about farm animals.", "zentrik");
    describe(parser, options);
    try {
        // Help is a ParseError too, so its handler has to come first, or asking for help would
        // count as a failure.
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        options.help = parser.help();
    } catch (const CLI::ParseError& error) {
        return core::Error{error.what()};
    }
    return options;
}

core::Result<engine::PixelSize> parseSize(std::string_view text) {
    std::vector<int> sides;
    const auto parts = core::split(text, 'x');
    for (const std::string_view part : parts) {
        const std::int64_t side = core::parseInteger(part).value_or(0);
        // Both limits are allowed. A side that is no integer counts as 0 and is dropped here like
        // one out of range, so "100x960" leaves one side and is refused below.
        if (side >= kSmallestSide && side <= kLargestSide) sides.push_back(static_cast<int>(side));
    }
    // The parts are counted as well as the sides: "540x960x1" has two good sides, since 1 is
    // dropped, but three parts.
    if (parts.size() == 2 && sides.size() == 2) return engine::PixelSize{sides[0], sides[1]};
    return core::Error{fmt::format("\"{}\" is not a size such as 540x960, with sides from {} to {}", text,
                                   kSmallestSide, kLargestSide)};
}

core::Result<platform::Language> parseLanguage(std::string_view text) {
    if (text == "en") return platform::Language::english;
    if (text == "ja") return platform::Language::japanese;
    return core::Error{fmt::format("\"{}\" is neither en nor ja", text)};
}

}  // namespace app
