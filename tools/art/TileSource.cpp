#include "tools/art/TileSource.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace art {

namespace {

constexpr int kCell = 32;
constexpr int kReach = 17;
constexpr uint8_t kSolid = 160;
// No sheet is this many cells or pixels across; larger numbers would overflow the arithmetic.
constexpr int kMaxCoordinate = 1 << 16;

// The solid pixels connected to the seed inside its reach (through corners too when
// diagonal), with the faint pixels (shadows, edges) touching them, on a transparent image
// cropped to their bounds; `origin`, when given, receives where that crop lies in the sheet.
// Packed sheets let neighbouring figures touch through their shadows only, so the walk
// crosses solid pixels alone.
Image Figure(const Image& sheet, int sx, int sy, bool diagonal, Rect* origin = nullptr) {
  // Start from the opaque pixel nearest the seed.
  int best = -1, bx = 0, by = 0;
  for (int dy = -6; dy <= 6; ++dy)
    for (int dx = -6; dx <= 6; ++dx)
      if (sheet.At(sx + dx, sy + dy).a >= kSolid && (best < 0 || dx * dx + dy * dy < best)) {
        best = dx * dx + dy * dy;
        bx = sx + dx;
        by = sy + dy;
      }
  if (best < 0) return {};
  const int x0 = sx - kReach, y0 = sy - kReach, side = 2 * kReach;
  std::vector<uint8_t> seen(size_t(side) * side, 0);
  std::vector<std::pair<int, int>> stack{{bx, by}}, kept;
  seen[size_t(by - y0) * side + (bx - x0)] = 1;
  while (!stack.empty()) {
    auto [x, y] = stack.back();
    stack.pop_back();
    kept.push_back({x, y});
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if (!diagonal && dx != 0 && dy != 0) continue;
        int nx = x + dx, ny = y + dy;
        if (nx < x0 || ny < y0 || nx >= x0 + side || ny >= y0 + side) continue;
        uint8_t& s = seen[size_t(ny - y0) * side + (nx - x0)];
        if (s || sheet.At(nx, ny).a < kSolid) continue;
        s = 1;
        stack.push_back({nx, ny});
      }
  }
  Image mask(side, side);
  // Around each kept pixel its faint neighbours: a neighbour's solid pixel stays out.
  for (auto [x, y] : kept)
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if ((dx == 0 && dy == 0) || sheet.At(x + dx, y + dy).a < kSolid)
          mask.Set(x + dx - x0, y + dy - y0, sheet.At(x + dx, y + dy));
  const Rect bounds = mask.OpaqueBounds();
  if (origin) *origin = {x0 + bounds.x, y0 + bounds.y, bounds.w, bounds.h};
  return mask.Crop(bounds);
}

}  // namespace

std::vector<std::string> TileSource::Expand(const std::string& source) {
  auto colon = source.find_first_of(":=");
  auto dash = source.find('-', colon == std::string::npos ? 0 : colon);
  auto comma = source.find(',', colon == std::string::npos ? 0 : colon);
  int from = 0, to = 0;
  if (colon == std::string::npos || dash == std::string::npos || comma == std::string::npos || dash > comma ||
      std::sscanf(source.c_str() + colon + 1, "%d-%d", &from, &to) != 2 || from < 0 || to < from || to - from > 64)
    return {source};
  std::vector<std::string> out;
  for (int c = from; c <= to; ++c)
    out.push_back(source.substr(0, colon + 1) + std::to_string(c) + source.substr(comma));
  return out;
}

const Image* TileSource::Sheet(const std::string& name, std::string* error) {
  auto it = sheets_.find(name);
  if (it != sheets_.end()) return &it->second;
  if (name.empty() || name.find('/') != std::string::npos || name.find('.') != std::string::npos) {
    if (error) *error = "bad sheet name \"" + name + "\"";
    return nullptr;
  }
  Image sheet = Image::LoadPng(tileDir_ + "/" + name + ".png", error);
  if (sheet.empty()) return nullptr;
  return &sheets_.emplace(name, std::move(sheet)).first->second;
}

Image TileSource::Cut(const std::string& text, std::string* error) {
  // An optional "*rrggbb" suffix recolours the picture in that colour.
  std::string source = text;
  Rgba tint;
  bool tinted = false;
  if (auto star = text.rfind('*'); star != std::string::npos) {
    unsigned rgb = 0;
    int used = 0;
    if (text.size() != star + 7 || std::sscanf(text.c_str() + star + 1, "%6x%n", &rgb, &used) != 1 || used != 6) {
      if (error) *error = "\"" + text + "\": expected a tint *rrggbb";
      return {};
    }
    tint = Rgba::Hex(rgb);
    tinted = true;
    source = text.substr(0, star);
  }
  auto sep = source.find_first_of(":=@%#");
  int a = 0, b = 0, w = kCell, h = kCell;
  char tail = 0;
  const bool rect = sep != std::string::npos && source[sep] == '#';
  const int fields = sep == std::string::npos ? 0
                     : rect ? std::sscanf(source.c_str() + sep + 1, "%d,%d,%d,%d%c", &a, &b, &w, &h, &tail)
                            : std::sscanf(source.c_str() + sep + 1, "%d,%d%c", &a, &b, &tail);
  if (fields != (rect ? 4 : 2) || a < 0 || b < 0 || a > kMaxCoordinate || b > kMaxCoordinate || w <= 0 || h <= 0 || w > 2 * kReach || h > 2 * kReach) {
    if (error) *error = "\"" + text + "\": expected sheet:column,row, sheet=column,row, sheet@x,y, sheet%x,y or sheet#x,y,width,height";
    return {};
  }
  const Image* sheet = Sheet(source.substr(0, sep), error);
  if (!sheet) return {};
  const char kind = source[sep];
  const bool wholeCell = kind == ':' || kind == '=';
  Rect cell = wholeCell ? Rect{a * kCell, b * kCell, kCell, kCell} : Rect{a, b, w, h};
  const bool figure = kind == '@' || kind == '%';
  Image out = figure ? Figure(*sheet, a, b, kind == '@') : sheet->Crop(cell);
  // A rectangle keeps only the figure at its centre: slivers of packed neighbours drop out.
  if (kind == '#') out = Figure(out, out.width() / 2, out.height() / 2, false);
  // A cell keeps only the figure at its centre, where it stands: slivers of neighbours drop out.
  if (kind == '=') {
    Rect at;
    Image figure = Figure(out, kCell / 2, kCell / 2, true, &at);
    out = Image(kCell, kCell);
    out.Draw(figure, at.x, at.y);
  }
  if (out.empty() || out.OpaqueCount() < 12) {
    if (error) *error = "\"" + text + "\": nothing drawn there";
    return {};
  }
  if (!figure && (cell.x + cell.w > sheet->width() || cell.y + cell.h > sheet->height())) {
    if (error) *error = "\"" + text + "\": the cell lies outside the sheet";
    return {};
  }
  return tinted ? out.Colourised(tint) : out;
}

}  // namespace art
