#include "engine/ui/TextureCache.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine::ui {

TextureCache::TextureCache(const Resources& resources, SDL_Renderer* renderer) : resources_(resources), renderer_(renderer) {}

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
    for (auto& [_, e] : entries_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
    for (auto& [_, t] : discs_) SDL_DestroyTexture(t);
    entries_.clear();
    discs_.clear();
}

const TextureCache::Source& TextureCache::Resolve(const std::string& path) {
    const std::string key = Resources::Key(path);
    if (auto it = sources_.find(key); it != sources_.end()) return it->second;
    Source source;
    if (auto file = resources_.Find(path, {".png", ".svg", ".jpg"})) {
        source.file = file->string();
        const auto ext = Resources::Key(file->extension().string());
        source.vector = ext == ".svg";
        SDL_Surface* s = LoadSurface(source, 0, 0);
        if (s) {
            source.width = s->w;
            source.height = s->h;
            SDL_FreeSurface(s);
        } else {
            Log::Warning("Cannot read the picture " + path + " (" + source.file + "): " + IMG_GetError());
            source.file.clear();
        }
    } else {
        Log::Warning("No such picture: " + path);
    }
    return sources_.emplace(key, std::move(source)).first->second;
}

SDL_Surface* TextureCache::LoadSurface(const Source& source, int width, int height) const {
    if (source.vector) {
        SDL_RWops* rw = SDL_RWFromFile(source.file.c_str(), "rb");
        if (!rw) return nullptr;
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
        SDL_RWclose(rw);
        return s;
    }
    return IMG_Load(source.file.c_str());
}

std::pair<int, int> TextureCache::NativeSize(const std::string& path) {
    const Source& s = Resolve(path);
    return {s.width, s.height};
}

bool TextureCache::IsVector(const std::string& path) { return Resolve(path).vector; }

SDL_Texture* TextureCache::FromSurface(SDL_Surface* surface) const {
    if (!renderer_ || !surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

const TextureEntry& TextureCache::Get(const std::string& path, int width, int height) {
    const Source& source = Resolve(path);
    if (!source.vector || width <= 0 || height <= 0) width = height = 0;
    auto key = std::make_tuple(Resources::Key(path), width, height);
    if (auto it = entries_.find(key); it != entries_.end()) return it->second;
    TextureEntry e;
    e.vector = source.vector;
    if (!source.file.empty()) {
        e.ok = true;
        e.width = width ? width : source.width;
        e.height = height ? height : source.height;
        if (renderer_) {
            SDL_Surface* s = LoadSurface(source, width, height);
            e.texture = FromSurface(s);
            if (s) {
                e.width = s->w;
                e.height = s->h;
                SDL_FreeSurface(s);
            }
            if (!e.texture) {
                Log::Warning("Cannot make a texture of " + path + ": " + SDL_GetError());
                e.ok = false;
            }
        }
    }
    return entries_.emplace(std::move(key), e).first->second;
}

SDL_Texture* TextureCache::Disc(int radius) {
    radius = std::max(radius, 1);
    if (auto it = discs_.find(radius); it != discs_.end()) return it->second;
    const int d = radius * 2;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, d, d, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    auto* px = static_cast<std::uint32_t*>(s->pixels);
    for (int y = 0; y < d; ++y) {
        for (int x = 0; x < d; ++x) {
            const float dx = x + 0.5f - radius, dy = y + 0.5f - radius;
            const float cover = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            const auto a = static_cast<std::uint32_t>(cover * 255.0f + 0.5f);
            px[y * (s->pitch / 4) + x] = (a << 24) | 0x00FFFFFFu;
        }
    }
    SDL_Texture* t = FromSurface(s);
    SDL_FreeSurface(s);
    discs_[radius] = t;
    return t;
}

}  // namespace engine::ui
