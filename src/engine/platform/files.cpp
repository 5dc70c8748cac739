/*
 * Finds the game's folders through SDL, reads whole files and replaces files in one step. A failed
 * read comes back as an empty optional, which `readAsset` turns into an exception.
 */
#include "engine/platform/files.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace qorva {
namespace {

std::filesystem::path takePath(char* fromSdl) {
    // SDL allocates the string, so `SDL_free` must release it, which happens once the returned
    // path has been built from it.
    const std::unique_ptr<char, decltype(&SDL_free)> owned{fromSdl, SDL_free};
    if (!owned)
        throw std::runtime_error(std::string{"A folder of the game could not be found: "} + SDL_GetError());
    return owned.get();
}

} // namespace

std::filesystem::path programFolder() {
    static const std::filesystem::path folder = takePath(SDL_GetBasePath());
    return folder;
}

std::filesystem::path defaultDataFolder() { return takePath(SDL_GetPrefPath("", "qorva")); }

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::ifstream file{path, std::ios::binary};
    // A folder can be opened as a stream on Linux, hence the second test. An empty file passes
    // both and gives an empty string.
    if (!file || !std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

std::string readAsset(const std::string& name) {
    if (auto contents = readFile(programFolder() / "assets" / name))
        return std::move(*contents);
    throw std::runtime_error("The asset " + name + " is missing");
}

void writeFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    // The draft lies beside its target, since a rename is atomic only within one file system.
    std::string draft = path.string() + ".XXXXXX";
    const int file = mkstemp(draft.data());
    const bool written =
        file >= 0 && write(file, contents.data(), contents.size()) == std::ssize(contents) && fsync(file) == 0;
    // Taken before `close` and `unlink`, which may overwrite `errno`.
    const std::error_code cause{errno, std::generic_category()};
    if (file >= 0)
        close(file);
    if (!written) {
        unlink(draft.c_str());
        throw std::system_error(cause, "Could not write " + path.string());
    }
    std::filesystem::rename(draft, path);
}

} // namespace qorva
