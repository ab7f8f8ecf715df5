#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "levels/catalogue.h"
#include "levels/dump.h"

namespace {

namespace fs = std::filesystem;

int fail(std::string_view why) {
    fmt::print(stderr, "zentrik-levels: {}\n", why);
    return EXIT_FAILURE;
}

int dump(const fs::path& root) {
    auto all = core::Json::object();
    for (const auto& record : levels::loadCatalogue(root)) {
        if (!record.config) return fail(record.config.error().message);
        all.add(record.name, levels::storedForm(*record.config));
    }
    fmt::print("{}\n", all.dump());
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Dumps, checks and plays Zentrik's levels.", "zentrik-levels"};
    app.require_subcommand(1)->fallthrough();
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("zentrik-levels: {}\n", error.what()); });

    fs::path root = fs::canonical("/proc/self/exe").parent_path().parent_path() / "res";
    app.add_option("--root", root, "The folder that holds levels/, such as assets (default: the built resources)");
    app.add_subcommand("dump", "Print every record in one JSON object");
    CLI11_PARSE(app, argc, argv);

    if (!fs::is_directory(root / "levels")) return fail(fmt::format("{} holds no levels", root.string()));
    return dump(root);
}
