#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/graphics/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace brimvale {

/// Draws lists on a window's renderer, which must outlive it. The caller presents.
class Renderer {
public:
    explicit Renderer(SDL_Renderer& device) : _device(device) {}

    /// Clears to the list's background first.
    void Draw(const DrawList& list);

    /// Drops the device's copies of the textures, as is needed after it was reset.
    void Forget() { _copies.clear(); }

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };

    struct Copy {
        Watch source;
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;
        std::uint64_t revision = 0;
    };

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };

    SDL_Texture* Upload(const Texture& texture);
    void DrawBatch(const DrawList& list, const DrawList::Batch& batch, float screenHeight);

    SDL_Renderer& _device;
    std::unordered_map<const Texture*, Copy> _copies;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

} // namespace brimvale
