#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qorva {

/// Where the executable is, with assets/ and fonts/ beside it.
std::filesystem::path programFolder();

/// The user's own folder for this game.
std::filesystem::path defaultDataFolder();

std::optional<std::string> readFile(const std::filesystem::path& path);

/// Throws when the asset is missing.
std::string readAsset(const std::string& name);

/// Replaces a file so that a crash leaves either the old one or the new, readable by its owner only. Throws on failure.
void writeFileAtomically(const std::filesystem::path& path, std::string_view contents);

} // namespace qorva
