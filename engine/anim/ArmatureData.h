#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

// A named key-frame event of an animation, such as "hit".
struct ArmatureFrameEvent {
  float time = 0;
  std::string name;
};

// From this time on the armature shows this sprite, moved by offset (world units) from
// its object's position.
struct ArmatureSpriteKey {
  float time = 0;
  std::string sprite;
  Vector2 offset;
};

// One animation: its length, its events and its frames, both lists sorted by time.
struct ArmatureAnimation {
  std::string name;
  float duration = 0;
  std::vector<ArmatureFrameEvent> events;
  std::vector<ArmatureSpriteKey> frames;

  // The frame showing at time t (the last key at or before t, else the first); null without frames.
  const ArmatureSpriteKey* FrameAt(float t) const;
};

// The animations of an armature (a character, a monster, a short effect), loaded from a
// package. Shared by every Armature component that plays it; sprites holds the package's
// sprites by the names the frame tracks use (filled by the package loader).
class ArmatureData : public Asset {
 public:
  std::vector<ArmatureAnimation> animations;
  std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites;

  const ArmatureAnimation* FindAnimation(const std::string& name) const;
  std::shared_ptr<Sprite> FindSprite(const std::string& name) const;

  // Reads the JSON form:
  //   {"frameRate": 30,
  //    "animations": {"attack": {"duration": 0.8 | "frameCount": 24, "frameRate": 30,
  //        "events": [{"name": "hit", "time": 0.4 | "frame": 12}],
  //        "frames": [{"time": 0, "sprite": "knight_attack_0", "x": 0, "y": 0}]}}}
  // Bad entries are skipped, each logged and appended to *error (one line each) with the
  // source name and JSON pointer. Null only when the root itself is unusable.
  static std::shared_ptr<ArmatureData> FromJson(const nlohmann::ordered_json& json, const std::string& sourceName,
                                                std::string* error);
};

}  // namespace engine
