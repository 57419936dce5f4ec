/*
 * Reads, reshapes and writes RGBA pictures held in memory. Averages go through Blend, which weighs
 * each colour by its alpha, so that the hidden colour of transparent pixels never leaks into
 * visible ones. At does not check its coordinates, so each loop here clamps them or relies on the
 * caller to stay inside.
 */
#include "tools/packer/image.hpp"

#include <algorithm>
#include <stdexcept>

#include <png.h>
#include <webp/encode.h>

#include "engine/data/file.hpp"

namespace packer {
namespace {

constexpr int Effort = 3;  // of 9

// Averages colours by their opacity.
struct Blend {
    // The sums fit an int easily: BleedColour adds at most nine pixels, which is 9 * 255 * 255 =
    // 585225.
    void Add(Pixel pixel) {
        Red += pixel.Red * pixel.Alpha;
        Green += pixel.Green * pixel.Alpha;
        Blue += pixel.Blue * pixel.Alpha;
        Alpha += pixel.Alpha;
    }

    Pixel WithAlpha(int alpha) const {
        if (Alpha == 0) {
            return {};
        }
        // Rounds to nearest. Red 200 at alpha 255 with red 100 at alpha 85 gives (59500 + 170) /
        // 340 = 175.
        const auto mean = [this](int sum) { return static_cast<std::uint8_t>((sum + Alpha / 2) / Alpha); };
        return {mean(Red), mean(Green), mean(Blue), static_cast<std::uint8_t>(alpha)};
    }

    int Red = 0;
    int Green = 0;
    int Blue = 0;
    int Alpha = 0;
};

void Check(int succeeded, const png_image& png, const std::filesystem::path& file) {
    if (!succeeded) {
        throw std::runtime_error(file.string() + ": " + png.message);
    }
}

}  // namespace

Image::Image(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width * height)) {}

Image Image::ReadPng(const std::filesystem::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    Check(png_image_begin_read_from_file(&png, file.c_str()), png, file);
    // Set after the header is read, this makes libpng convert any PNG to four bytes a pixel, which
    // is the layout of Pixel.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    Check(png_image_finish_read(&png, nullptr, image._pixels.data(), 0, nullptr), png, file);
    return image;
}

void Image::WriteWebp(const std::filesystem::path& file) const {
    WebPConfig config;
    WebPPicture picture;
    WebPMemoryWriter writer;
    // Set up before anything can fail, because the writer is read and cleared below on failure
    // too.
    WebPMemoryWriterInit(&writer);
    bool encoded =
        WebPConfigInit(&config) && WebPConfigLosslessPreset(&config, Effort) && WebPPictureInit(&picture);
    if (encoded) {
        config.exact = 1;  // keeps the colour of transparent pixels
        // Must be set before the import, which then stores ARGB, the form lossless encoding works
        // on.
        picture.use_argb = 1;
        picture.width = _width;
        picture.height = _height;
        picture.writer = WebPMemoryWrite;
        picture.custom_ptr = &writer;
        encoded = WebPPictureImportRGBA(&picture, &_pixels.data()->Red, _width * 4) &&
                  WebPEncode(&config, &picture);
        WebPPictureFree(&picture);
    }
    const std::string bytes(writer.mem, writer.mem + writer.size);
    WebPMemoryWriterClear(&writer);
    if (!encoded) {
        throw std::runtime_error("cannot encode " + file.string());
    }
    engine::WriteFile(file, bytes);
}

bool Image::IsOpaque() const {
    return std::ranges::all_of(_pixels, [](Pixel pixel) { return pixel.Alpha == 255; });
}

Rectangle Image::VisibleBounds() const {
    int left = _width, top = _height, right = 0, bottom = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (At(x, y).Alpha != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    // Right is exclusive, so zero means that nothing is visible. The small even area still gives
    // the sprite a picture.
    if (right == 0) {
        return {0, 0, 2, 2};
    }
    // With visible columns 7 to 10, left becomes 4 and right goes from 11 to 14. At least two
    // clear columns remain on each side, unless the picture ends sooner.
    left = std::max(0, left - 2) & ~1;
    top = std::max(0, top - 2) & ~1;
    right = std::min(_width, (right + 3) & ~1);
    bottom = std::min(_height, (bottom + 3) & ~1);
    return {left, top, right - left, bottom - top};
}

Image Image::Crop(Rectangle area) const {
    Image result(area.Width, area.Height);
    for (int y = 0; y < area.Height; ++y) {
        std::copy_n(&At(area.X, area.Y + y), area.Width, &result.At(0, y));
    }
    return result;
}

Image Image::Halved() const {
    // An odd last row or column is dropped.
    Image result(_width / 2, _height / 2);
    for (int y = 0; y < result._height; ++y) {
        for (int x = 0; x < result._width; ++x) {
            Blend blend;
            for (int corner = 0; corner < 4; ++corner) {
                blend.Add(At(2 * x + corner % 2, 2 * y + corner / 2));
            }
            // Alpha is a plain rounded mean: 255, 255, 0, 0 gives 512 / 4 = 128. The colour comes
            // from the two visible pixels alone.
            result.At(x, y) = blend.WithAlpha((blend.Alpha + 2) / 4);
        }
    }
    return result;
}

// Overwrites rather than blends. The target needs room for the border on all sides, and the source
// must have at least one pixel.
void Image::Paste(const Image& source, int left, int top, int border) {
    for (int y = -border; y < source._height + border; ++y) {
        const int row = std::clamp(y, 0, source._height - 1);
        for (int x = -border; x < source._width + border; ++x) {
            At(left + x, top + y) = source.At(std::clamp(x, 0, source._width - 1), row);
        }
    }
}

void Image::BleedColour() {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (At(x, y).Alpha != 0) {
                continue;
            }
            Blend blend;
            for (int row = std::max(0, y - 1); row < std::min(_height, y + 2); ++row) {
                for (int column = std::max(0, x - 1); column < std::min(_width, x + 2); ++column) {
                    blend.Add(At(column, row));
                }
            }
            // Writing in place is fine: a filled pixel keeps alpha 0 and adds nothing to later
            // sums, so colour spreads by just one pixel.
            At(x, y) = blend.WithAlpha(0);
        }
    }
}

}  // namespace packer
