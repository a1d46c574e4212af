#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quillmere {

// One node of a path search: its cell, the node it was reached from (an index into the
// search's node list, -1 for the start) and its costs.
struct PointIn2D {
  int fatherPoint = -1;
  int x = 0;
  int y = 0;
  int F = 0;
  int H = 0;
  int G = 0;

  PointIn2D() = default;
  PointIn2D(int px, int py) : x(px), y(py) {}
  // The position's coordinates rounded to whole numbers.
  explicit PointIn2D(engine::Vector3 position);

  void CaculateFGH(const PointIn2D& father, const PointIn2D& endPoint, int GofNewPoint);
  bool Equals(const PointIn2D& p) const { return x == p.x && y == p.y; }
  // Compares with the position's coordinates cut toward zero.
  bool Equals(engine::Vector3 position) const;
  // Up, down, left, right.
  std::vector<PointIn2D> GetSurroundedPoints() const;
  std::string ToString() const;
};

// The player's grid path finder, on the player object: an A* search over the floor's
// walk grid (indexed [x][y]) whose walk codes are also the step costs. Among open nodes
// of equal F the one appended first is expanded first, and an open node keeps its first
// father and costs; the open list is a heap ordered by (F, order of appending), which
// expands nodes in exactly that order.
class NavigationHelper : public engine::Component {
  ENGINE_COMPONENT(NavigationHelper)

 public:
  using Grid = std::vector<std::vector<int>>;

  int mapWidth = 0;
  int mapHeight = 0;
  std::vector<engine::Vector3> pathPos;

  // startPos unchanged, then every cell of the way as (x, y, 0), the goal last; the one
  // position endPos when both lie in one cell; empty when the goal's code is negative
  // (logged) or no way exists. The goal is accepted when reached whatever its code.
  std::vector<engine::Vector3> FindPath(engine::Vector3 startPos, engine::Vector3 endPos, const Grid& mapWalkableInfoArray);

  // The first node of the list after a stable sort by F; null for an empty list.
  static const PointIn2D* GetMinFPoint(const std::vector<PointIn2D>& openList);

 private:
  struct OpenEntry {
    int F;
    int order;
    int node;
    bool operator>(const OpenEntry& o) const { return F != o.F ? F > o.F : order > o.order; }
  };

  // Per-search scratch, kept between searches so a search allocates nothing once warm.
  std::vector<PointIn2D> nodes_;
  std::vector<OpenEntry> open_;
  std::vector<unsigned char> cellState_;  // 0 unseen, 1 open, 2 closed
};

}  // namespace Quillmere
