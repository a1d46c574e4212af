/*
 * Makes one 64 by 64 tile sprite for each letter a to z, named character_ plus the letter. Each
 * glyph is rendered by SDL_ttf, copied into an Image, trimmed to its ink and drawn centred on a
 * painted tile. A letter that fails adds an error and is left out, while a font that does not open
 * ends the work with an empty list.
 */
#include "tools/art/LetterArt.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "tools/art/Painter.h"

namespace art {

std::vector<SpriteArt> LetterArt::Letters(const std::string& fontPath, std::vector<std::string>& errors) {
  std::vector<SpriteArt> out;
  // TTF_Quit is called only if this function started the library, so a caller already using it
  // keeps it running.
  const bool started = TTF_WasInit() == 0;
  if (started && TTF_Init() != 0) {
    errors.push_back(std::string("font engine: ") + TTF_GetError());
    return out;
  }
  TTF_Font* font = TTF_OpenFont(fontPath.c_str(), 44);
  if (!font) {
    errors.push_back(fontPath + ": " + TTF_GetError());
    if (started) TTF_Quit();
    return out;
  }
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    const char text[2] = {letter, 0};
    SDL_Surface* glyph = TTF_RenderUTF8_Blended(font, text, SDL_Color{0x4a, 0x34, 0x23, 255});
    SDL_Surface* rgba = glyph ? SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (glyph) SDL_FreeSurface(glyph);
    if (!rgba) {
      errors.push_back(fontPath + ": cannot draw \"" + text + "\"");
      continue;
    }
    Image shape(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
      for (int x = 0; x < rgba->w; ++x) {
        const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch + size_t(x) * 4;
        shape.Set(x, y, {p[0], p[1], p[2], p[3]});
      }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    Image tile(64, 64);
    Painter::RoundedRect(tile, {0, 0, 64, 64}, 10, Rgba::Hex(0x4a3423));
    Painter::RoundedRect(tile, {4, 4, 56, 56}, 7, Rgba::Hex(0xefe2c4));
    // Centring uses the visible ink, not the glyph surface with its blank margins: ink 20 wide and
    // 30 high lands at (22, 17).
    Rect b = shape.OpaqueBounds();
    Image ink = shape.Crop(b);
    tile.Draw(ink, (64 - b.w) / 2, (64 - b.h) / 2);
    out.push_back({std::string("character_") + letter, tile});
  }
  TTF_CloseFont(font);
  if (started) TTF_Quit();
  return out;
}

}  // namespace art
