#pragma once
#include <functional>
#include <string>

namespace Quillmere {

// A captured role animation, handed between battle routines so an attack can resume it.
struct VyrRoleAnimInfo {
  std::string roleAnimName;
  int playTimes = 0;
  float roleAnimTime = 0;
  std::function<void()> animEndCallback;

  VyrRoleAnimInfo() = default;
  VyrRoleAnimInfo(std::string name, int times, float time, std::function<void()> callback)
      : roleAnimName(std::move(name)), playTimes(times), roleAnimTime(time), animEndCallback(std::move(callback)) {}

  std::string ToString() const;
};

}  // namespace Quillmere
