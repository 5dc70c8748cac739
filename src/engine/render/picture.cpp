/*
 * Supplies sprites that paint themselves at any size asked for, from an SVG asset, a bitmap or
 * another sprite, and writes bitmaps as PNG. Each picture takes a number of its own, which the
 * painter uses in its atlas keys. Loaded and greyed sprites are kept for the whole run, so that
 * asking again returns the same object and the same number. SDL surfaces start at the top row and
 * bitmaps at the bottom, so copying between them flips the rows.
 */
#include "engine/render/picture.h"

#include "engine/platform/files.h"

#include <SDL_image.h>

#include <map>
#include <sstream>

namespace qorva {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

uint64_t picturesMade = 0;

class SvgPicture : public Picture {
public:
    explicit SvgPicture(const std::string& name) : source(readAsset(name + ".svg")) {
        constexpr std::string_view VIEW_BOX = "viewBox=\"";
        // Proportions come from the last two of the viewBox's four numbers: "0 0 200 100" gives 2.
        // A missing box leaves the stream empty and fails the reading below.
        const size_t at = source.find(VIEW_BOX);
        std::istringstream box{at == std::string::npos ? "" : source.substr(at + VIEW_BOX.size(), 40)};
        float left = 0, top = 0, width = 0, height = 0;
        if (!(box >> left >> top >> width >> height) || width <= 0 || height <= 0)
            throw std::runtime_error(name + ".svg has no viewBox");
        ratio = width / height;
    }

    float aspect() const override { return ratio; }

    Bitmap paint(int width, int height) const override {
        SDL_RWops* stream = SDL_RWFromConstMem(source.data(), int(source.size()));
        const Surface drawn{IMG_LoadSizedSVG_RW(stream, width, height), SDL_FreeSurface};
        SDL_RWclose(stream);
        // A drawing that fails becomes one transparent pixel, so the caller still gets a bitmap.
        if (!drawn)
            return {1, 1};
        // Takes the surface's own size, which can differ from the one asked for because the loader
        // keeps the drawing's proportions.
        Bitmap bitmap{drawn->w, drawn->h};
        for (int y = 0; y < drawn->h; ++y) {
            // The pitch is in bytes and may include padding, hence the division by a pixel's four
            // bytes.
            const auto* row = static_cast<const Pixel*>(drawn->pixels) + ptrdiff_t{y} * drawn->pitch / 4;
            for (int x = 0; x < drawn->w; ++x) {
                const auto [r, g, b, a] = row[x];
                // SDL gives plain colour, which is multiplied by alpha here.
                bitmap.at(x, drawn->h - 1 - y) = {uint8_t(r * a / 255), uint8_t(g * a / 255), uint8_t(b * a / 255), a};
            }
        }
        return bitmap;
    }

private:
    std::string source;
    float ratio = 1;
};

class PointFilteredPicture : public Picture {
public:
    explicit PointFilteredPicture(Bitmap pixels) : source(std::move(pixels)) {}

    float aspect() const override { return float(source.width) / float(source.height); }

    // Repeats the nearest source pixel without blending: from 2 columns to 8, columns 0 to 3 show
    // the first and 4 to 7 the second.
    Bitmap paint(int width, int height) const override {
        Bitmap bitmap{width, height};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                bitmap.at(x, y) = source.at(x * source.width / width, y * source.height / height);
        return bitmap;
    }

private:
    Bitmap source;
};

/// Another picture without its colours, as for what cannot be had yet.
class GreyPicture : public Picture {
public:
    explicit GreyPicture(Sprite coloured) : source(std::move(coloured)) {}

    float aspect() const override { return source->aspect(); }

    Bitmap paint(int width, int height) const override {
        Bitmap bitmap = source->paint(width, height);
        for (Pixel& pixel : bitmap.pixels) {
            // Rec. 601 luma, in whole numbers; premultiplied colour stays within alpha.
            const auto luma = uint8_t((299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000);
            pixel.r = pixel.g = pixel.b = luma;
        }
        return bitmap;
    }

private:
    Sprite source;
};

} // namespace

// Counts from 1 and does not reuse a number, so a key made for one picture cannot match another.
Picture::Picture() : id(++picturesMade) {}

Sprite svgSprite(const std::string& name) {
    static std::map<std::string, Sprite> loaded;
    Sprite& sprite = loaded[name];
    // Also true after a failed load, which leaves an empty entry behind, so the next call tries
    // again.
    if (!sprite)
        sprite = std::make_shared<SvgPicture>(name);
    return sprite;
}

Sprite pointFilteredSprite(Bitmap bitmap) { return std::make_shared<PointFilteredPicture>(std::move(bitmap)); }

// One grey twin per picture, found by its number. The twin holds the coloured sprite, and no
// sprite gives no sprite.
Sprite greySprite(Sprite coloured) {
    static std::map<uint64_t, Sprite> made;
    if (!coloured)
        return {};
    Sprite& grey = made[coloured->id];
    if (!grey)
        grey = std::make_shared<GreyPicture>(std::move(coloured));
    return grey;
}

std::string encodePng(const Bitmap& bitmap) {
    const Surface surface{SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface};
    if (!surface)
        throw std::runtime_error(SDL_GetError());
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(&bitmap.at(0, bitmap.height - 1 - y), bitmap.width,
                    static_cast<Pixel*>(surface->pixels) + ptrdiff_t{y} * surface->pitch / 4);

    // Room for a picture that does not compress at all.
    std::string png(bitmap.pixels.size() * 5 + 4096, '\0');
    SDL_RWops* stream = SDL_RWFromMem(png.data(), int(png.size()));
    // The 0 leaves the stream open, as its position afterwards tells how many bytes were written.
    const bool saved = IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    png.resize(size_t(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    // Checked only after the stream is closed, so that throwing does not leak it.
    if (!saved)
        throw std::runtime_error(IMG_GetError());
    return png;
}

} // namespace qorva
