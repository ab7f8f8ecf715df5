#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

using Path = std::filesystem::path;

std::string readFile(const Path& file);

/// Replaces the file in one step, so that a build running beside this one never reads half of it.
void writeFile(const Path& file, std::string_view bytes);

/// Leaves a file that already holds `bytes` alone, and with it whatever depends on its date.
void writeIfChanged(const Path& file, std::string_view bytes);

/// The files at any depth whose names end in `suffix`, sorted; none when the folder is missing.
std::vector<Path> listFiles(const Path& folder, std::string_view suffix = "");

}  // namespace assets
