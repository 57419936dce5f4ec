/*
 * Turns the node tree into SDL draw calls in two stages. Record lets each listed renderer paint
 * into the draw list; Draw then clears the window, lays down the backdrop and submits the batches
 * in order. A dimmer with holes goes through a texture of the window's size first. Textures come
 * from the cache, whose frame must begin before one is asked for. SDL keeps clip, blend and target
 * between calls, so each step sets what it relies on.
 */
#include "engine/render/scene_drawer.hpp"

#include <algorithm>
#include <cmath>

#include <SDL_render.h>

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/display_list.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/rects.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/window_backdrop.hpp"
#include "engine/text/glyph_atlas.hpp"

namespace engine {

namespace {

// The modulating blend multiplies by colour and ignores the source's alpha, so a dimmer's strength
// must already be in its colour. Holes fall to the default and blend by their alpha.
SDL_BlendMode SdlBlendOf(Paint::Mode mode) {
    switch (mode) {
        case Paint::Mode::Opaque:
            return SDL_BLENDMODE_NONE;
        case Paint::Mode::Additive:
            return SDL_BLENDMODE_ADD;
        case Paint::Mode::Dim:
            return SDL_BLENDMODE_MOD;
        default:
            return SDL_BLENDMODE_BLEND;
    }
}

// Rounds the edges, not the size, so that neighbours meet: a span from 10.4 to 15.6 becomes 10 to
// 16, and one that begins at 15.6 begins at 16.
SDL_Rect ToPixels(const Rect& rect) {
    const glm::ivec2 min = glm::round(rect.Min);
    const glm::ivec2 max = glm::round(rect.Max());
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// From the coordinates of the sprite's page to those of a texture that holds the sprite alone.
std::vector<WindowVertex> WithinSprite(std::vector<WindowVertex> vertices, const Sprite& sprite) {
    // The lesser value on each axis, whichever way the coordinates run. A sprite from 0.25 to 0.75
    // of the page maps 0.625 to 0.75.
    const Vec2 corner = glm::min(sprite.UvMin, sprite.UvMax);
    for (WindowVertex& vertex : vertices) {
        vertex.Uv = glm::clamp((vertex.Uv - corner) / glm::abs(sprite.UvMax - sprite.UvMin), 0.f, 1.f);
    }
    return vertices;
}

}  // namespace

int SceneDrawer::Draw(Node& root) {
    Record(root);
    // The first recording was made against the atlas as it was before, so it is replaced as a
    // whole. There is one retry only; the second recording is drawn as it stands.
    if (GlyphAtlas& glyphs = GlyphAtlas::Current(); glyphs.IsFull()) {
        glyphs.MakeRoom();
        Record(root);
    }

    _drawCalls = 0;
    _textures.BeginFrame(TextureScaleFor(Screen::Current().PixelsPerUnit()));
    Clear();
    DrawBackdrop();
    for (const Batch& batch : _list.Batches()) {
        // Without holes a dimmer is an ordinary multiplying batch and needs no detour.
        if (batch.Paint.Blend == Paint::Mode::Dim && !_list.Holes().empty()) {
            DimWithHoles(batch);
        } else {
            Submit(batch);
        }
    }
    return _drawCalls;
}

void SceneDrawer::Record(Node& root) {
    const Affine worldToWindow = Camera::Main().WorldToWindow();
    const DisplayList scene(root, DisplayList::Content::Renderers);
    _list.Reset(Screen::Current().Viewport(), {{0, 0}, Screen::Current().WindowSize()});
    for (const DisplayItem& item : scene.Items()) {
        Painter painter(_list, *item.Drawn, item.Look, worldToWindow);
        Guarded([&] { item.Drawn->Draw(painter); });
    }
}

void SceneDrawer::Clear() {
    const Color color = Camera::Main().Background;
    SDL_SetRenderDrawColor(&_renderer, color.R * 255, color.G * 255, color.B * 255, 255);
    // Clearing ignores the clip, so the bars beside the viewport are filled too.
    SDL_RenderClear(&_renderer);
}

// Beside a canvas narrower than the window; the canvas then covers its middle.
void SceneDrawer::DrawBackdrop() {
    const Vec2 window = Screen::Current().WindowSize();
    const AssetPtr<Sprite> sprite = WindowBackdrop::Current();
    if (!sprite || Screen::Current().Viewport().Size.x >= window.x) {
        return;
    }
    // The blurred copy is kept until the sprite changes, as making it takes two extra passes.
    if (_backdropSprite != sprite) {
        _backdrop = Blurred(*sprite);
        // Blurring has switched render targets since the window was first cleared.
        Clear();
        if (!_backdrop) {
            // The remembered sprite stays as it was, so the next frame asks again.
            return;  // its page is not there yet
        }
        _backdropSprite = sprite;
    }
    glm::ivec2 size{0};
    SDL_QueryTexture(_backdrop.get(), nullptr, nullptr, &size.x, &size.y);
    // The larger ratio covers both axes: a 20 by 20 picture in a 1600 by 900 window grows to 1600
    // by 1600 and starts at y -350.
    const Vec2 covering = Vec2(size) * std::max(window.x / size.x, window.y / size.y);
    const SDL_Rect place = ToPixels({(window - covering) * 0.5f, covering});
    constexpr Uint8 Shade = 190;
    SDL_SetTextureColorMod(_backdrop.get(), Shade, Shade, Shade);
    SDL_SetTextureBlendMode(_backdrop.get(), SDL_BLENDMODE_NONE);
    // A clip left by an earlier batch would cut the picture.
    SDL_RenderSetClipRect(&_renderer, nullptr);
    SDL_RenderCopy(&_renderer, _backdrop.get(), nullptr, &place);
    ++_drawCalls;
}

// Shrunk in two steps to a few pixels, which the renderer's smooth filter spreads over the window.
SdlPtr<SDL_Texture> SceneDrawer::Blurred(const Sprite& sprite) {
    SDL_Texture* page = _textures.PageOf(sprite);
    if (!page) {
        return nullptr;
    }
    glm::ivec2 pageSize{0};
    SDL_QueryTexture(page, nullptr, nullptr, &pageSize.x, &pageSize.y);
    const Vec2 uvSize = glm::abs(sprite.UvMax - sprite.UvMin);
    const Vec2 corner = glm::min(sprite.UvMin, sprite.UvMax) * Vec2(pageSize);
    const SDL_Rect source = ToPixels({corner, uvSize * Vec2(pageSize)});
    const float aspect = static_cast<float>(source.w) / std::max(source.h, 1);
    const SDL_Rect* from = &source;
    SDL_Texture* input = page;
    SdlPtr<SDL_Texture> step;
    // Copies colour and alpha as they are instead of blending them with the new target's undefined
    // pixels. Submit sets the page's blend again before it draws.
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
    // With an aspect of 2 the steps are 320 by 160 and 40 by 20 pixels. The first reads the
    // sprite's rectangle on its page, the second the whole of the first.
    for (const int height : {160, 20}) {
        SdlPtr<SDL_Texture> target =
            MakeTexture(_renderer, SDL_TEXTUREACCESS_TARGET,
                        std::max(1, static_cast<int>(std::lround(height * aspect))), height);
        SDL_SetRenderTarget(&_renderer, target.get());
        SDL_RenderSetClipRect(&_renderer, nullptr);
        SDL_RenderCopy(&_renderer, input, from, nullptr);
        // Frees the previous step, which is possible only now that it has been copied from.
        step = std::move(target);
        input = step.get();
        from = nullptr;
    }
    SDL_SetRenderTarget(&_renderer, nullptr);
    return step;
}

void SceneDrawer::Submit(const Batch& batch) {
    const Paint& paint = batch.Paint;
    const std::vector<WindowVertex>* vertices = &batch.Vertices;
    // Declared out here because `vertices` may point to it until the draw call.
    std::vector<WindowVertex> remapped;
    SDL_Texture* texture = nullptr;
    if (paint.From == Paint::Source::Glyphs) {
        texture = _textures.Glyphs();
    } else if (paint.From == Paint::Source::GreySprite && paint.Blend != Paint::Mode::Hole) {
        texture = _textures.GreyCopyOf(*paint.Picture);
        remapped = WithinSprite(batch.Vertices, *paint.Picture);
        vertices = &remapped;
    } else if (paint.Picture) {
        texture = _textures.PageOf(*paint.Picture);
    }

    if (texture) {
        SDL_SetTextureBlendMode(texture, SdlBlendOf(paint.Blend));
    } else if (paint.From == Paint::Source::Plain) {
        SDL_SetRenderDrawBlendMode(&_renderer, SdlBlendOf(paint.Blend));
    } else {
        // The texture could not be had, so the batch is left out and not counted.
        return;
    }
    SetClip(paint);
    // The batch must hold at least one vertex. SDL reads position, colour and texture coordinates
    // from the same array, each a whole vertex apart.
    const WindowVertex& first = vertices->front();
    constexpr int Stride = sizeof(WindowVertex);
    SDL_RenderGeometryRaw(&_renderer, texture, &first.Position.x, Stride,
                          reinterpret_cast<const SDL_Color*>(first.Rgba), Stride, &first.Uv.x, Stride,
                          static_cast<int>(vertices->size()), batch.Indices.data(),
                          static_cast<int>(batch.Indices.size()), sizeof(int));
    ++_drawCalls;
}

// The holes are drawn white on the dimmer's colour, and the picture so far is multiplied by the result.
void SceneDrawer::DimWithHoles(const Batch& dimmer) {
    const glm::ivec2 size = Screen::Current().WindowSize();
    // The texture is made anew only when the window's size has changed.
    if (std::exchange(_dimTargetSize, size) != size) {
        _dimTarget = MakeTexture(_renderer, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
        SDL_SetTextureBlendMode(_dimTarget.get(), SDL_BLENDMODE_MOD);
        SDL_SetTextureScaleMode(_dimTarget.get(), SDL_ScaleModeNearest);
    }
    const auto& rgba = dimmer.Vertices.front().Rgba;
    SDL_SetRenderTarget(&_renderer, _dimTarget.get());
    // With a dimmer of 128, a picture value of 200 falls to about 100. Under an opaque white hole
    // it stays 200, and under a half opaque one it becomes about 150.
    SDL_SetRenderDrawColor(&_renderer, rgba[0], rgba[1], rgba[2], 255);
    SDL_RenderClear(&_renderer);
    for (const Batch& hole : _list.Holes()) {
        Submit(hole);
    }
    SDL_SetRenderTarget(&_renderer, nullptr);
    // Set after the switch back, since a clip belongs to the current target.
    SetClip(dimmer.Paint);
    SDL_RenderCopy(&_renderer, _dimTarget.get(), nullptr, nullptr);
    ++_drawCalls;
}

void SceneDrawer::SetClip(const Paint& paint) {
    const Rect& reach = _list.ReachOf(paint);
    // A paint without a clip gets its whole reach.
    const SDL_Rect pixels = ToPixels(Intersection(reach, paint.Clip.value_or(reach)));
    SDL_RenderSetClipRect(&_renderer, &pixels);
}

}  // namespace engine
