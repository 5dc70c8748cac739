/*
 * Packs small bitmaps onto one shared texture in rows called shelves, and gives each large one a
 * texture of its own. A caller tries `find` first and calls `add` for what is absent. A full page
 * is emptied and refilled on demand, while `endFrame` drops large pictures by how long they have
 * gone without a `find`.
 */
#include "engine/render/atlas.h"

namespace qorva {
namespace {

constexpr int PAGE_SIZE = 2048, LARGEST_ON_PAGE = 400, SHELF_STEP = 8;
constexpr int LARGE_IDLE_LIMIT = 300;
constexpr size_t LARGE_KEPT_IDLE = 12;

// A clear border keeps smooth filtering from picking up a neighbour.
Bitmap withBorder(const Bitmap& bitmap) {
    // The `width` test below keeps `at` from being asked for a pixel of an empty row.
    Bitmap padded{bitmap.width + 2, bitmap.height + 2};
    for (int y = 0; y < bitmap.height && bitmap.width > 0; ++y)
        std::copy_n(&bitmap.at(0, y), bitmap.width, &padded.at(1, y + 1));
    return padded;
}

void upload(GLuint texture, glm::ivec2 corner, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

} // namespace

Atlas::Atlas(std::function<void()> beforeReset)
    : flush(std::move(beforeReset)), page(gl::makeTexture(PAGE_SIZE, PAGE_SIZE)) {}

const Atlas::Entry* Atlas::find(const Key& key) {
    if (const auto found = entries.find(key); found != entries.end())
        return &found->second;
    const auto found = large.find(key);
    if (found == large.end())
        return nullptr;
    // Being looked up is what counts as use, so a large picture must be found again in each frame
    // that draws it.
    found->second.idleFrames = 0;
    return &found->second.entry;
}

const Atlas::Entry& Atlas::add(const Key& key, const Bitmap& bitmap, Vec2 offset) {
    const Vec2 size{bitmap.width, bitmap.height};
    if (std::max(bitmap.width, bitmap.height) > LARGEST_ON_PAGE) {
        gl::Texture texture = gl::makeTexture(bitmap.width, bitmap.height);
        upload(texture, {0, 0}, bitmap);
        // Built before the texture is moved from, since it copies the handle.
        const Entry entry{texture, {{0, 0}, {1, 1}}, size, offset};
        return large.emplace(key, Large{std::move(texture), entry}).first->second.entry;
    }
    const Bitmap padded = withBorder(bitmap);
    const glm::ivec2 corner = allocate(padded.width, padded.height);
    upload(page, corner, padded);
    // Steps over the border: a bitmap of 30 by 20 placed at (0, 0) takes up 32 by 22, and its
    // coordinates run from 1/2048 to 31/2048 across.
    const Vec2 inner = Vec2{corner} + 1.f;
    return entries[key] = {page, {inner / float(PAGE_SIZE), (inner + size) / float(PAGE_SIZE)}, size, offset};
}

glm::ivec2 Atlas::allocate(int width, int height) {
    // A height of 22 becomes 24. A shelf may be up to a quarter taller than needed, so 80 also
    // fits shelves of 88 and 96 but not 104, which limits wasted space.
    const int rounded = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : shelves)
        if (shelf.height >= rounded && shelf.height <= rounded * 5 / 4 && shelf.used + width <= PAGE_SIZE)
            return {std::exchange(shelf.used, shelf.used + width), shelf.y};

    int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (top + rounded > PAGE_SIZE) {
        // Starting afresh is rare, and brings back only what is still in use.
        flush();
        // Batches that use the old places must be drawn by now, as new uploads overwrite them.
        // Entries handed out earlier for the page are invalid from here on.
        shelves.clear();
        entries.clear();
        top = 0;
    }
    shelves.push_back({top, rounded, width});
    return {0, top};
}

void Atlas::endFrame() {
    // A picture found in this frame counts 1 and stays. With more than 12 held, one missed frame
    // makes it 2 and removes it; otherwise it lasts 300 frames.
    const int limit = large.size() > LARGE_KEPT_IDLE ? 1 : LARGE_IDLE_LIMIT;
    for (auto item = large.begin(); item != large.end();)
        item = ++item->second.idleFrames > limit ? large.erase(item) : std::next(item);
}

} // namespace qorva
