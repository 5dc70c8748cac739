#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gl.h"

#include <functional>
#include <map>

namespace qorva {

/// Keeps painted glyphs, corners and pictures on the graphics card, so that the interface draws in a few batches.
class Atlas {
public:
    enum class Kind { Glyph, Corner, Picture };
    struct Key {
        Kind kind = Kind::Glyph;
        uint64_t id = 0;
        int a = 0, b = 0;
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        GLuint texture = 0;
        Rect uv;
        Vec2 size{0};
        /// For a glyph: from the pen to the bottom left corner.
        Vec2 offset{0};
    };

    /// `beforeReset` must draw whatever still refers to the old entries.
    explicit Atlas(std::function<void()> beforeReset);

    const Entry* find(const Key& key);
    const Entry& add(const Key& key, const Bitmap& bitmap, Vec2 offset = {0, 0});

    /// Frees the large pictures that have not been drawn for a while.
    void endFrame();

private:
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };
    struct Large {
        gl::Texture texture;
        Entry entry;
        int idleFrames = 0;
    };

    glm::ivec2 allocate(int width, int height);

    std::function<void()> flush;
    gl::Texture page;
    std::vector<Shelf> shelves;
    std::map<Key, Entry> entries;
    std::map<Key, Large> large;
};

} // namespace qorva
