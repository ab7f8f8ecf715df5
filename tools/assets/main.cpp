/*
 * Parses the command line and runs one of two subcommands: one brings the resources up to date,
 * the other lists emoji by name. Both work from the same set of paths, and their work happens in
 * callbacks during parsing.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "assets/builder.h"
#include "assets/picture/emoji_set.h"

int main(int argc, char** argv) try {
    assets::BuildPaths paths;
    paths.emojiFile = ZENTRIK_EMOJI_FILE;
    std::string word;

    CLI::App app("Builds Zentrik's pictures, animations, texts and sounds from their sources.", "zentrik-assets");
    app.require_subcommand(1);
    app.failure_message([](const CLI::App*, const CLI::Error& error) { return fmt::format("{}\n", error.what()); });

    CLI::App* build = app.add_subcommand("build", "Bring the resources up to date");
    build->add_option("--sources", paths.sources, "The assets folder")->required()->check(CLI::ExistingDirectory);
    build->add_option("--resources", paths.resources, "Where the resources go")->required();
    build->add_option("--headers", paths.headers, "Where the name headers go")->required();
    build->add_option("--cache", paths.cache, "Where finished work is kept")->required();
    build->callback([&] {
        // A cache named by the environment wins over the required --cache; an unset or empty
        // variable leaves the option's value.
        if (const char* shared = std::getenv("ZENTRIK_ASSET_CACHE"); shared != nullptr && *shared != '\0') {
            paths.cache = shared;
        }
        assets::buildAssets(paths);
    });

    CLI::App* emoji = app.add_subcommand("emoji", "List the emoji whose names hold a word");
    emoji->add_option("word", word);
    emoji->callback([&] {
        const assets::Cache unused(paths.cache);
        for (const auto& name : assets::EmojiSet(paths.emojiFile, unused).namesHolding(word)) fmt::print("{}\n", name);
    });

    // Runs the chosen callback too. Command line errors return from here with their own exit code,
    // while errors from the work itself reach the catch block below and give 1.
    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "zentrik-assets: error: {}\n", error.what());
    return 1;
}
