/*
 * Turns a draw list into SDL calls: Draw clears the target, and DrawBatch then uploads the texture
 * if needed, sets blending and clip, and sends the batch's quads as one mesh. `_copies` holds a
 * device texture for each source with the revision last sent, so unchanged textures are not sent
 * again. Lists have y up and SDL has y down, hence the subtractions from the screen height.
 */
#include "engine/graphics/Renderer.h"

#include <SDL.h>

#include <string>

#include "engine/base/Failure.h"

namespace brimvale {

void Renderer::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void Renderer::Draw(const DrawList& list) {
    // This must come before any lookup: the keys are addresses, and a new texture may lie where a
    // destroyed one was.
    std::erase_if(_copies, [](const auto& entry) { return !entry.second.source.Exists(); });

    const Pixel background = ToPixel(list.background);
    SDL_RenderSetClipRect(&_device, nullptr);
    SDL_SetRenderDrawColor(&_device, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&_device);

    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&_device, &width, &height);
    for (const DrawList::Batch& batch : list.Batches()) DrawBatch(list, batch, static_cast<float>(height));
}

SDL_Texture* Renderer::Upload(const Texture& texture) {
    Copy& copy = _copies[&texture];
    if (copy.texture && copy.revision == texture.Revision()) return copy.texture.get();

    // A new copy needs the whole texture, an outdated one just what changed since its revision.
    PixelRect rows{0, 0, texture.Width(), texture.Height()};
    if (copy.texture) {
        rows = texture.ChangedSince(copy.revision);
    } else {
        copy.source = Watch(texture);
        copy.texture.reset(SDL_CreateTexture(&_device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             rows.width, rows.height));
        if (!copy.texture) throw FatalError(std::string("cannot create a texture: ") + SDL_GetError());
        SDL_SetTextureScaleMode(copy.texture.get(), SDL_ScaleModeLinear);
    }

    // The offset into the pixels and the pitch both use `rows.width`, so the area has to span the
    // full width of the texture.
    const SDL_Rect area{rows.x, rows.y, rows.width, rows.height};
    SDL_UpdateTexture(copy.texture.get(), &area,
                      &texture.Pixels()[static_cast<std::size_t>(rows.y) * rows.width],
                      rows.width * static_cast<int>(sizeof(Pixel)));
    copy.revision = texture.Revision();
    return copy.texture.get();
}

void Renderer::DrawBatch(const DrawList& list, const DrawList::Batch& batch, float screenHeight) {
    SDL_Texture* const texture = Upload(*batch.texture);
    // SDL keeps the blend mode with the texture, and one texture may serve batches of both kinds,
    // so it is set each time.
    SDL_SetTextureBlendMode(texture,
                            batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);

    if (const auto& clip = batch.clip) {
        // SDL wants the top edge: on a screen 600 high, a clip whose `max.y` is 500 starts at 100.
        const SDL_Rect area{static_cast<int>(clip->min.x), static_cast<int>(screenHeight - clip->max.y),
                            static_cast<int>(clip->Size().x), static_cast<int>(clip->Size().y)};
        SDL_RenderSetClipRect(&_device, &area);
    } else {
        SDL_RenderSetClipRect(&_device, nullptr);
    }

    const Vec2 textureSize(batch.texture->Width(), batch.texture->Height());
    _vertices.clear();
    _indices.clear();
    for (const DrawList::Quad& quad : list.QuadsOf(batch)) {
        const int first = static_cast<int>(_vertices.size());
        // Two triangles share the diagonal from corner 0 to 2. The second quad starts at vertex 4
        // and adds 4, 5, 6, 4, 6, 7.
        for (const int corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(first + corner);

        const Vec2 low = quad.source.min / textureSize;
        const Vec2 high = quad.source.max / textureSize;
        // Source positions count from the top, so the bottom corners, which come first, take
        // `high.y`.
        const std::array<Vec2, 4> uvs{Vec2(low.x, high.y), high, Vec2(high.x, low.y), low};
        for (std::size_t i = 0; i < uvs.size(); ++i) {
            _vertices.push_back({{quad.corners[i].x, screenHeight - quad.corners[i].y}, uvs[i], quad.color});
        }
    }

    static_assert(sizeof(Pixel) == sizeof(SDL_Color));
    constexpr int kStride = sizeof(Vertex);
    // The batch must hold at least one quad. SDL reads positions, colours and texture coordinates
    // from the same array, stepping by the size of a vertex.
    const Vertex& start = _vertices.front();
    SDL_RenderGeometryRaw(&_device, texture, &start.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&start.color), kStride, &start.uv.x, kStride,
                          static_cast<int>(_vertices.size()), _indices.data(),
                          static_cast<int>(_indices.size()), sizeof(int));
}

} // namespace brimvale
