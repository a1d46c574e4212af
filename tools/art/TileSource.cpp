#include "tools/art/TileSource.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace art {

namespace {

constexpr int kCell = 32;
constexpr int kReach = 17;
constexpr uint8_t kSolid = 160;

// The solid pixels 8-connected to the seed inside its reach, with the faint pixels
// (shadows, edges) touching them, on a transparent image cropped to their bounds.
// Packed sheets let neighbouring figures touch through their shadows only, so the walk
// crosses solid pixels alone.
Image Figure(const Image& sheet, int sx, int sy) {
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
        int nx = x + dx, ny = y + dy;
        if (nx < x0 || ny < y0 || nx >= x0 + side || ny >= y0 + side) continue;
        uint8_t& s = seen[size_t(ny - y0) * side + (nx - x0)];
        if (s || sheet.At(nx, ny).a < kSolid) continue;
        s = 1;
        stack.push_back({nx, ny});
      }
  }
  Image mask(side, side);
  for (auto [x, y] : kept)
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) mask.Set(x + dx - x0, y + dy - y0, sheet.At(x + dx, y + dy));
  return mask.Crop(mask.OpaqueBounds());
}

}  // namespace

std::vector<std::string> TileSource::Expand(const std::string& source) {
  auto colon = source.find(':');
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

Image TileSource::Cut(const std::string& source, std::string* error) {
  auto sep = source.find_first_of(":@");
  int a = 0, b = 0;
  char tail = 0;
  if (sep == std::string::npos || std::sscanf(source.c_str() + sep + 1, "%d,%d%c", &a, &b, &tail) != 2 || a < 0 ||
      b < 0) {
    if (error) *error = "\"" + source + "\": expected sheet:column,row or sheet@x,y";
    return {};
  }
  const Image* sheet = Sheet(source.substr(0, sep), error);
  if (!sheet) return {};
  Image out = source[sep] == ':' ? sheet->Crop({a * kCell, b * kCell, kCell, kCell}) : Figure(*sheet, a, b);
  if (out.empty() || out.OpaqueCount() < 12) {
    if (error) *error = "\"" + source + "\": nothing drawn there";
    return {};
  }
  if (source[sep] == ':' && ((a + 1) * kCell > sheet->width() || (b + 1) * kCell > sheet->height())) {
    if (error) *error = "\"" + source + "\": the cell lies outside the sheet";
    return {};
  }
  return out;
}

}  // namespace art
