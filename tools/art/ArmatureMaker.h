#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace art {

// Builds the armature files of roles and effects: every motion is keyframed by moving a
// role's few pictures by frame offsets (idle bob, lunge to the hit, recoil, fall).
// Stateless; the art build calls it once per role.
class ArmatureMaker {
 public:
  // Which way a role lunges: towards the viewer (front), away (back) or sideways.
  enum class Facing { Front, Back, Side };

  // A role whose pictures are body (standing), body + "_dead" (lying) and body + "_cast"
  // (lit by a spell): "wait", "walk", "run", "death", "interval", "attack",
  // "physical_skill" and "magical_skill", each attack and skill with a "hit" event.
  static nlohmann::ordered_json Role(const std::string& body, Facing facing);
  // The same plus the player's attack, interval and two skills per weapon kind.
  static nlohmann::ordered_json Player(const std::string& body, Facing facing);
  // One animation of the frames in order, evenly spaced over the duration.
  static nlohmann::ordered_json Flipbook(const std::vector<std::pair<std::string, std::vector<std::string>>>& anims,
                                         float duration);
  // The weapon kinds of the player's animations, bare hands first.
  static const std::vector<std::string>& WeaponKinds();
};

}  // namespace art
