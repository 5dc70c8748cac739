#pragma once

#include "engine/render/bitmap.h"

#include <memory>

namespace qorva {

/// A picture that can be painted at any size, so that it is sharp in every window.
class Picture {
public:
    Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    virtual ~Picture() = default;

    /// Width over height.
    virtual float aspect() const = 0;
    virtual Bitmap paint(int width, int height) const = 0;

    const uint64_t id;
};

using Sprite = std::shared_ptr<const Picture>;

/// The drawing in assets/`name`.svg.
Sprite svgSprite(const std::string& name);

/// A bitmap whose pixels stay hard-edged squares when enlarged.
Sprite pointFilteredSprite(Bitmap bitmap);

/// The same picture in shades of grey; null for null.
Sprite greySprite(Sprite coloured);

} // namespace qorva
