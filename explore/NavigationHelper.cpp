/*
 * Runs an A* search over a grid of walk codes and turns the result into a list of positions.
 * FindPath rounds both ends to cells and stores each node it reaches in nodes_, whose father
 * indices form the way back. open_ holds heap entries that point into nodes_, and cellState_ marks
 * what has been seen. The search ends as soon as a neighbour is the goal, or when open_ runs
 * empty.
 */
#include "explore/NavigationHelper.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "foundation/Rounding.h"

namespace Quillmere {

PointIn2D::PointIn2D(engine::Vector3 position) : x(RoundToInt(position.x)), y(RoundToInt(position.y)) {}

// H is the Manhattan distance, a lower bound here because each step costs at least 1. With a
// father G of 3, a code of 2 and a goal 4 across and 1 down, G is 5, H is 5 and F is 10.
void PointIn2D::CaculateFGH(const PointIn2D& father, const PointIn2D& endPoint, int GofNewPoint) {
  G = father.G + GofNewPoint;
  H = std::abs(x - endPoint.x) + std::abs(y - endPoint.y);
  F = G + H;
}

bool PointIn2D::Equals(engine::Vector3 position) const {
  return x == static_cast<int>(position.x) && y == static_cast<int>(position.y);
}

std::vector<PointIn2D> PointIn2D::GetSurroundedPoints() const {
  return {{x, y + 1}, {x, y - 1}, {x - 1, y}, {x + 1, y}};
}

std::string PointIn2D::ToString() const {
  return "[Point: [" + std::to_string(x) + "," + std::to_string(y) + "],F=" + std::to_string(F) + "]";
}

const PointIn2D* NavigationHelper::GetMinFPoint(const std::vector<PointIn2D>& openList) {
  if (openList.empty()) return nullptr;
  // The first of the smallest F is what a stable sort puts in front.
  return &*std::min_element(openList.begin(), openList.end(),
                            [](const PointIn2D& a, const PointIn2D& b) { return a.F < b.F; });
}

std::vector<engine::Vector3> NavigationHelper::FindPath(engine::Vector3 startPos, engine::Vector3 endPos,
                                                        const Grid& grid) {
  pathPos.clear();
  PointIn2D start(startPos), end(endPos);
  mapWidth = static_cast<int>(grid.size());
  mapHeight = mapWidth > 0 ? static_cast<int>(grid[0].size()) : 0;
  if (start.Equals(end)) {
    pathPos.push_back(endPos);
    return pathPos;
  }
  auto inGrid = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < mapWidth && y < mapHeight && y < static_cast<int>(grid[x].size());
  };
  if (!inGrid(end.x, end.y) || grid[end.x][end.y] < 0) {
    engine::Log::Info("点击在不可到达区域");
    return pathPos;
  }
  nodes_.clear();
  open_.clear();
  cellState_.assign(static_cast<size_t>(mapWidth) * mapHeight, 0);
  auto state = [&](int x, int y) -> unsigned char& { return cellState_[static_cast<size_t>(x) * mapHeight + y]; };
  int order = 0;
  nodes_.push_back(start);
  if (inGrid(start.x, start.y)) state(start.x, start.y) = 1;
  int current = 0;
  static constexpr int kDx[] = {0, 0, -1, 1}, kDy[] = {1, -1, 0, 0};  // up, down, left, right
  for (;;) {
    // A copy, since the push_back below may move nodes_ and leave a reference dangling.
    const PointIn2D cur = nodes_[current];
    if (inGrid(cur.x, cur.y)) state(cur.x, cur.y) = 2;
    for (int d = 0; d < 4; ++d) {
      int nx = cur.x + kDx[d], ny = cur.y + kDy[d];
      if (!inGrid(nx, ny)) continue;
      // Tested before the walk code, so a goal of code 0 is reached although such a neighbour is
      // otherwise skipped. The start has father -1 and is left out of the loop, which lets the
      // unrounded startPos take its place.
      if (nx == end.x && ny == end.y) {
        for (int n = current; n >= 0 && nodes_[n].fatherPoint >= 0; n = nodes_[n].fatherPoint)
          pathPos.push_back({static_cast<float>(nodes_[n].x), static_cast<float>(nodes_[n].y), 0});
        pathPos.push_back(startPos);
        std::reverse(pathPos.begin(), pathPos.end());
        pathPos.push_back({static_cast<float>(end.x), static_cast<float>(end.y), 0});
        return pathPos;
      }
      int code = grid[nx][ny];
      if (code < 1 || state(nx, ny) != 0) continue;
      PointIn2D next(nx, ny);
      next.CaculateFGH(cur, end, code);
      next.fatherPoint = current;
      state(nx, ny) = 1;
      nodes_.push_back(next);
      open_.push_back({next.F, order++, static_cast<int>(nodes_.size()) - 1});
      std::push_heap(open_.begin(), open_.end(), std::greater<>());
    }
    if (open_.empty()) return pathPos;
    std::pop_heap(open_.begin(), open_.end(), std::greater<>());
    current = open_.back().node;
    open_.pop_back();
  }
}

}  // namespace Quillmere
