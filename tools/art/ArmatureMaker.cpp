/*
 * Writes animations as JSON from short lists of keys, each naming a picture, a time and a shift.
 * Motions are described as forward and up, and Animation alone turns them into x and y for the
 * facing, so one description serves the three directions. Base collects the motions common to all
 * roles; Role wraps them as they are, and Player adds a set per weapon kind. Flipbook stands
 * apart: it changes pictures without moving them.
 */
#include "tools/art/ArmatureMaker.h"

namespace art {

using Json = nlohmann::ordered_json;

namespace {

// Times are absolute, on the same scale as the duration, so callers multiply their fractions by
// it. The pose is appended to the body name to form the sprite name.
struct Key {
  float time;
  const char* pose;  // "" standing, "_dead", "_cast"
  float forward;     // towards the enemy, world units
  float up;
};

// Turns forward motion into screen offsets for the facing.
Json Animation(const std::string& body, ArmatureMaker::Facing facing, float duration, std::vector<Key> keys,
               float hitTime = -1) {
  Json frames = Json::array();
  for (auto& k : keys) {
    // For a key with forward 0.3 and up 0.04, a side view gives x 0.3 and y 0.04, a front view x 0
    // and y -0.26, and a back view x 0 and y 0.34.
    float x = 0, y = k.up;
    if (facing == ArmatureMaker::Facing::Side) x = k.forward;
    if (facing == ArmatureMaker::Facing::Front) y -= k.forward;
    if (facing == ArmatureMaker::Facing::Back) y += k.forward;
    frames.push_back({{"time", k.time}, {"sprite", body + k.pose}, {"x", x}, {"y", y}});
  }
  Json a = {{"duration", duration}};
  // A negative hit time, the default, means that the animation has no event.
  if (hitTime >= 0) a["events"] = Json::array({{{"name", "hit"}, {"time", hitTime}}});
  a["frames"] = std::move(frames);
  return a;
}

// An attack: wind back, lunge to the hit, recoil, settle.
Json Attack(const std::string& body, ArmatureMaker::Facing f, float duration, float reach) {
  // The hit at 0.45 falls between the two keys at full reach. With a duration of 0.6 the lunge is
  // held from 0.24 to 0.30 and the hit comes at 0.27; changing one fraction means checking the
  // others.
  float d = duration;
  return Animation(body, f, d,
                   {{0, "", 0, 0}, {d * 0.2f, "", -0.08f, 0}, {d * 0.4f, "", reach, 0.04f}, {d * 0.5f, "", reach, 0},
                    {d * 0.65f, "", reach * 0.3f, 0}, {d * 0.8f, "", 0, 0}},
                   d * 0.45f);
}

// A physical skill: leap up and forward, strike, land.
Json PhysicalSkill(const std::string& body, ArmatureMaker::Facing f, float duration) {
  // The hit shares the 0.55 fraction with the key that brings the role back to the ground at its
  // furthest point, so the blow and the landing coincide.
  float d = duration;
  return Animation(body, f, d,
                   {{0, "", 0, 0}, {d * 0.2f, "", -0.1f, 0.05f}, {d * 0.4f, "", 0.2f, 0.3f}, {d * 0.55f, "", 0.4f, 0},
                    {d * 0.75f, "", 0.15f, 0}, {d * 0.9f, "", 0, 0}},
                   d * 0.55f);
}

// A magical skill: rise while the spell lights up, release, sink back.
Json MagicalSkill(const std::string& body, ArmatureMaker::Facing f, float duration) {
  // The hit falls on the key where the "_cast" picture gives way to the standing one, the moment
  // of release.
  float d = duration;
  return Animation(body, f, d,
                   {{0, "", 0, 0}, {d * 0.2f, "_cast", 0, 0.08f}, {d * 0.4f, "_cast", 0, 0.14f},
                    {d * 0.6f, "", 0.1f, 0.1f}, {d * 0.8f, "", 0, 0}},
                   d * 0.6f);
}

Json Interval(const std::string& body, ArmatureMaker::Facing f) {
  return Animation(body, f, 0.6f, {{0, "", 0, 0}, {0.3f, "", 0, 0.03f}});
}

Json Base(const std::string& body, ArmatureMaker::Facing f) {
  Json anims;
  anims["wait"] = Animation(body, f, 1.0f, {{0, "", 0, 0}, {0.25f, "", 0, 0.03f}, {0.5f, "", 0, 0.05f}, {0.75f, "", 0, 0.03f}});
  anims["walk"] = Animation(body, f, 0.5f, {{0, "", 0, 0}, {0.125f, "", 0, 0.06f}, {0.25f, "", 0, 0}, {0.375f, "", 0, 0.06f}});
  anims["run"] = Animation(body, f, 0.3f, {{0, "", 0, 0}, {0.075f, "", 0, 0.1f}, {0.15f, "", 0, 0}, {0.225f, "", 0, 0.1f}});
  // The lying picture comes in at 0.45 and no key follows it, although the animation lasts until
  // 0.8.
  anims["death"] = Animation(body, f, 0.8f,
                             {{0, "", 0, 0}, {0.15f, "", -0.1f, 0.04f}, {0.3f, "", -0.15f, -0.1f}, {0.45f, "_dead", -0.2f, -0.2f}});
  anims["interval"] = Interval(body, f);
  anims["attack"] = Attack(body, f, 0.6f, 0.3f);
  anims["physical_skill"] = PhysicalSkill(body, f, 0.9f);
  anims["magical_skill"] = MagicalSkill(body, f, 1.0f);
  return anims;
}

}  // namespace

// The order is tied to the durations and reaches in Player, which are matched by index. The
// strings also become parts of animation names, such as "attack_dragger", so their spelling must
// stay as it is.
const std::vector<std::string>& ArmatureMaker::WeaponKinds() {
  static const std::vector<std::string> kinds = {"default", "sword", "staff", "axe", "dragger"};
  return kinds;
}

Json ArmatureMaker::Role(const std::string& body, Facing facing) { return {{"animations", Base(body, facing)}}; }

Json ArmatureMaker::Player(const std::string& body, Facing facing) {
  Json anims = Base(body, facing);
  // Quick daggers, heavy axes; a staff strikes from a distance, so it barely steps.
  const float durations[] = {0.6f, 0.55f, 0.7f, 0.8f, 0.4f};
  // A new weapon kind needs an entry here and in durations; otherwise the loop reads past the
  // arrays.
  const float reaches[] = {0.3f, 0.35f, 0.12f, 0.4f, 0.3f};
  for (size_t i = 0; i < WeaponKinds().size(); ++i) {
    const std::string& w = WeaponKinds()[i];
    anims["attack_" + w] = Attack(body, facing, durations[i], reaches[i]);
    anims["interval_" + w] = Interval(body, facing);
    // The first skill keeps the weapon's pace, 1.2 for the axe and 0.6 for the dragger, while the
    // second lasts 1.0 for each kind.
    anims["skill1_" + w] = PhysicalSkill(body, facing, durations[i] * 1.5f);
    anims["skill2_" + w] = MagicalSkill(body, facing, 1.0f);
  }
  return {{"animations", anims}};
}

Json ArmatureMaker::Flipbook(const std::vector<std::pair<std::string, std::vector<std::string>>>& anims,
                             float duration) {
  Json out;
  for (auto& [name, sprites] : anims) {
    Json frames = Json::array();
    // Four sprites over 0.4 start at 0, 0.1, 0.2 and 0.3, so the last one also keeps a full share
    // of the time. With no sprites the loop does not run and nothing is divided by zero.
    for (size_t i = 0; i < sprites.size(); ++i)
      frames.push_back({{"time", duration * float(i) / float(sprites.size())}, {"sprite", sprites[i]}});
    out[name] = {{"duration", duration}, {"frames", frames}};
  }
  return {{"animations", out}};
}

}  // namespace art
