#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "explore/NavigationHelper.h"
#include "tests/harness/Harness.h"

using namespace Quillmere;
using engine::Vector3;

namespace {

using Grid = NavigationHelper::Grid;

// A grid drawn row by row from the top: '#' blocked (-1), ' ' no tile (-2), 'o' goal only
// (0), '.' floor (1), 'e' light event (2), 'M' heavy event (5); S and G are floor cells
// marking the start and the goal.
Grid Draw(const std::vector<std::string>& rows, Vector3& start, Vector3& goal) {
  int height = static_cast<int>(rows.size()), width = static_cast<int>(rows[0].size());
  Grid grid(width, std::vector<int>(height));
  for (int r = 0; r < height; ++r)
    for (int x = 0; x < width; ++x) {
      int y = height - 1 - r;
      char c = rows[r][x];
      grid[x][y] = c == '#' ? -1 : c == ' ' ? -2 : c == 'o' ? 0 : c == 'e' ? 2 : c == 'M' ? 5 : 1;
      if (c == 'S') start = {float(x), float(y), 0};
      if (c == 'G') goal = {float(x), float(y), 0};
    }
  return grid;
}

// The search exactly as described: a list kept in appending order, sorted stably by F
// before each pick, nodes never re-parented.
std::vector<Vector3> ReferencePath(Vector3 startPos, Vector3 endPos, const Grid& grid) {
  struct Node { int x, y, F, G, father; };
  std::vector<Node> nodes;
  std::vector<int> open, closed;
  std::vector<Vector3> result;
  int w = int(grid.size()), h = int(grid[0].size());
  int sx = int(std::nearbyint(startPos.x)), sy = int(std::nearbyint(startPos.y));
  int gx = int(std::nearbyint(endPos.x)), gy = int(std::nearbyint(endPos.y));
  if (sx == gx && sy == gy) return {endPos};
  if (grid[gx][gy] < 0) return result;
  nodes.push_back({sx, sy, 0, 0, -1});
  open.push_back(0);
  int current = 0;
  auto inList = [&](const std::vector<int>& list, int x, int y) {
    return std::any_of(list.begin(), list.end(), [&](int n) { return nodes[n].x == x && nodes[n].y == y; });
  };
  while (!open.empty()) {
    open.erase(std::find(open.begin(), open.end(), current));
    closed.push_back(current);
    const int dx[] = {0, 0, -1, 1}, dy[] = {1, -1, 0, 0};
    for (int d = 0; d < 4; ++d) {
      int nx = nodes[current].x + dx[d], ny = nodes[current].y + dy[d];
      if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
      if (nx == gx && ny == gy) {
        result.push_back({float(nx), float(ny), 0});
        for (int n = current; nodes[n].father >= 0; n = nodes[n].father)
          result.push_back({float(nodes[n].x), float(nodes[n].y), 0});
        result.push_back(startPos);
        std::reverse(result.begin(), result.end());
        return result;
      }
      if (grid[nx][ny] < 1 || inList(closed, nx, ny) || inList(open, nx, ny)) continue;
      int G = nodes[current].G + grid[nx][ny];
      nodes.push_back({nx, ny, G + std::abs(nx - gx) + std::abs(ny - gy), G, current});
      open.push_back(int(nodes.size()) - 1);
    }
    if (open.empty()) break;
    std::stable_sort(open.begin(), open.end(), [&](int a, int b) { return nodes[a].F < nodes[b].F; });
    current = open.front();
  }
  return result;
}

std::vector<Vector3> Cells(std::initializer_list<std::pair<int, int>> cells) {
  std::vector<Vector3> out;
  for (auto [x, y] : cells) out.push_back({float(x), float(y), 0});
  return out;
}

TEST(NavigationHelperTest, HandDrawnGrids) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::optional<Vector3> goalOnEvent;  // a goal on a cell that is not drawn as G
    std::vector<Vector3> expected;       // after the start position; empty: no path
  };
  std::vector<Case> cases = {
      // A monster above the start, floor to the right: the cheap side is expanded first.
      {"walk codes are step costs", {"MG", "S."}, {}, Cells({{1, 0}, {1, 1}})},
      {"a heavy goal is accepted when reached", {"S.M"}, Vector3{2, 0, 0}, Cells({{1, 0}, {2, 0}})},
      {"a goal-only cell next to the start", {"So"}, Vector3{1, 0, 0}, Cells({{1, 0}})},
      {"a goal-only cell is never passed through", {"SoG", "..."}, {}, Cells({{0, 0}, {1, 0}, {2, 0}, {2, 1}})},
      {"one step up", {"G", "S"}, {}, Cells({{0, 1}})},
      {"an enclosed goal", {"S.#.", "..#G", "..##"}, {}, {}},
      {"a goal without a tile", {"S. "}, Vector3{2, 0, 0}, {}},
      {"a blocked goal", {"S.#"}, Vector3{2, 0, 0}, {}},
      // Equal F: up, down, left, right are appended in that order and the first is taken.
      {"ties go to the node appended first", {"...", "S.G", "..."}, {}, Cells({{1, 1}, {2, 1}})},
      {"a detour around walls", {"S#G", ".#.", "..."}, {}, Cells({{0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vector3 start{}, goal{};
    Grid grid = Draw(c.rows, start, goal);
    if (c.goalOnEvent) goal = *c.goalOnEvent;
    std::vector<Vector3> expected = c.expected;
    if (!expected.empty()) expected.insert(expected.begin(), start);
    NavigationHelper helper;
    EXPECT_EQ(helper.FindPath(start, goal, grid), expected);
    EXPECT_EQ(ReferencePath(start, goal, grid), expected);
  }
}

TEST(NavigationHelperTest, TheStartCellAndTheUnreachableLogLine) {
  Vector3 start{}, goal{};
  Grid grid = Draw({"S.#"}, start, goal);
  NavigationHelper helper;
  EXPECT_EQ(helper.FindPath({0.2f, 0.1f, 0}, {0.3f, -0.4f, 0}, grid), (std::vector<Vector3>{{0.3f, -0.4f, 0}}))
      << "one cell: the end position unchanged";
  EXPECT_EQ(helper.FindPath({0.2f, 0.1f, 0}, {1, 0, 0}, grid), (std::vector<Vector3>{{0.2f, 0.1f, 0}, {1, 0, 0}}))
      << "the start position unchanged";
  engine::Log::StartCapture();
  EXPECT_TRUE(helper.FindPath(start, {2, 0, 0}, grid).empty());
  EXPECT_TRUE(engine::Log::CapturedContains("点击在不可到达区域"));
  engine::Log::StopCapture();
}

// The heap must expand nodes in exactly the order of the stable-sorted list.
TEST(NavigationHelperTest, MatchesTheListSearchOnRandomGrids) {
  std::mt19937 rng(12345);
  const int codes[] = {-2, -1, -1, 0, 1, 1, 1, 1, 1, 2, 5};
  NavigationHelper helper;
  for (int round = 0; round < 300; ++round) {
    int w = 2 + int(rng() % 12), h = 2 + int(rng() % 12);
    Grid grid(w, std::vector<int>(h));
    for (auto& column : grid)
      for (int& c : column) c = codes[rng() % std::size(codes)];
    Vector3 start{float(rng() % w), float(rng() % h), 0}, goal{float(rng() % w), float(rng() % h), 0};
    SCOPED_TRACE(round);
    ASSERT_EQ(helper.FindPath(start, goal, grid), ReferencePath(start, goal, grid));
  }
}

}  // namespace
