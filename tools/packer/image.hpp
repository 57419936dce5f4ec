#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace packer {

struct Rectangle {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

struct Pixel {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    std::uint8_t Alpha = 0;
};

// Pixels with straight alpha, top row first.
class Image {
public:
    Image() = default;
    Image(int width, int height);
    static Image ReadPng(const std::filesystem::path& file);
    // Lossless, and much smaller than a PNG.
    void WriteWebp(const std::filesystem::path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y * _width + x)]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y * _width + x)]; }

    bool IsOpaque() const;
    // What is not transparent, with a transparent pixel around it at either scale, on even coordinates.
    Rectangle VisibleBounds() const;
    Image Crop(Rectangle area) const;
    Image Halved() const;

    // Copies `source` in and repeats its edge for `border` pixels, so that filtering never reads a neighbour.
    void Paste(const Image& source, int left, int top, int border);
    // Gives transparent pixels the colour of their visible neighbours, so that filtering leaves no dark rim.
    void BleedColour();

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace packer
