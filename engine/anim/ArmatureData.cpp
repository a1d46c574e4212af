/*
 * Turns armature JSON into animations and answers lookups by name and time. FromJson checks the
 * root, then has an ArmatureReader build each animation: frame rate first, then duration, then the
 * events and frames measured against both. The reader reports a bad entry with its JSON pointer
 * and carries on, so one pass gathers the errors of the whole file. Sprites are not filled in
 * here, so FindSprite gives null until the caller adds them.
 */
#include "engine/anim/ArmatureData.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "engine/assets/JsonPointer.h"
#include "engine/core/Log.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Gives the last key at or before t, or the first key when t is earlier than all of them. With
// keys at 0.2 and 0.5, 0.1 and 0.4 show the first and 0.5 the second. Stopping early relies on the
// keys being sorted.
const ArmatureSpriteKey* ArmatureAnimation::FrameAt(float t) const {
  if (frames.empty()) return nullptr;
  const ArmatureSpriteKey* shown = &frames.front();
  for (const auto& key : frames) {
    if (key.time > t) break;
    shown = &key;
  }
  return shown;
}

// The first match wins. The pointer leads into the animations vector, so it lasts only until that
// vector changes.
const ArmatureAnimation* ArmatureData::FindAnimation(const std::string& name) const {
  for (const auto& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

std::shared_ptr<Sprite> ArmatureData::FindSprite(const std::string& name) const {
  auto it = sprites.find(name);
  return it != sprites.end() ? it->second : nullptr;
}

namespace {

// Reads one armature file, collecting an error line per rejected entry.
class ArmatureReader {
 public:
  // Keeps a reference to the name, so the string must outlive the reader.
  explicit ArmatureReader(const std::string& source) : source_(source) {}

  void Fail(const std::string& pointer, const std::string& what) {
    std::string line = source_ + ": " + (pointer.empty() ? "/" : pointer) + ": " + what;
    Log::Error("armature: " + line);
    if (!errors_.empty()) errors_ += '\n';
    errors_ += line;
  }

  const std::string& errors() const { return errors_; }

  // Reports keys outside the allowed set; they are ignored.
  void CheckKeys(const Json& obj, std::initializer_list<const char*> allowed, const std::string& ptr) {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
      bool known = std::any_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; });
      if (!known) Fail(json_pointer::Child(ptr, it.key()), "unknown field");
    }
  }

  // An optional finite number; false (after reporting) when present but not one.
  bool Number(const Json& obj, const char* key, const std::string& ptr, float& out) {
    auto it = obj.find(key);
    // An absent key counts as success and leaves the caller's default in place.
    if (it == obj.end()) return true;
    // A wrong type becomes NAN, so the one finite check below covers it as well.
    float v = it->is_number() ? static_cast<float>(it->get<double>()) : NAN;
    if (!std::isfinite(v)) {
      Fail(ptr + "/" + key, "expected a number");
      return false;
    }
    out = v;
    return true;
  }

  // An absent or rejected rate falls back to the inherited one, so a bad value costs an error line
  // but not the animation. Zero is refused because frame numbers are divided by the rate.
  std::optional<float> FrameRate(const Json& obj, const std::string& ptr, std::optional<float> inherited) {
    if (!obj.contains("frameRate")) return inherited;
    float rate = 0;
    if (!Number(obj, "frameRate", ptr, rate)) return inherited;
    if (rate <= 0) {
      Fail(ptr + "/frameRate", "must be positive");
      return inherited;
    }
    return rate;
  }

  // A key time from "time" (seconds) or "frame" (index at the frame rate), within [0, duration].
  std::optional<float> Time(const Json& entry, const std::string& ptr, std::optional<float> frameRate,
                            float duration) {
    bool hasTime = entry.contains("time"), hasFrame = entry.contains("frame");
    // Equal flags mean both keys or neither; past this point exactly one is present, which the
    // indexing of the const object below depends on.
    if (hasTime == hasFrame) {
      Fail(ptr, hasTime ? "give either time or frame, not both" : "missing time or frame");
      return std::nullopt;
    }
    float t = 0;
    if (hasTime) {
      if (!Number(entry, "time", ptr, t)) return std::nullopt;
    } else {
      const Json& f = entry["frame"];
      if (!f.is_number_integer() || f.get<long long>() < 0) {
        Fail(ptr + "/frame", "expected a frame index");
        return std::nullopt;
      }
      if (!frameRate) {
        Fail(ptr + "/frame", "a frame index needs a frameRate");
        return std::nullopt;
      }
      // Frame 6 at 24 frames per second is 0.25 seconds.
      t = static_cast<float>(f.get<long long>()) / *frameRate;
    }
    // Both ends are allowed. An event placed exactly at the duration fires at the end of the loop,
    // just before the loop's completion.
    if (t < 0 || t > duration) {
      Fail(ptr + (hasTime ? "/time" : "/frame"), "outside the animation");
      return std::nullopt;
    }
    return t;
  }

  std::optional<float> Duration(const Json& anim, const std::string& ptr, std::optional<float> frameRate) {
    bool hasDuration = anim.contains("duration"), hasCount = anim.contains("frameCount");
    if (hasDuration == hasCount) {
      Fail(ptr, hasDuration ? "give either duration or frameCount, not both" : "missing duration or frameCount");
      return std::nullopt;
    }
    if (hasDuration) {
      float d = 0;
      if (!Number(anim, "duration", ptr, d)) return std::nullopt;
      // Refusing zero matters to playback, where every loop has to use up some of the step.
      if (d <= 0) {
        Fail(ptr + "/duration", "must be positive");
        return std::nullopt;
      }
      return d;
    }
    const Json& count = anim["frameCount"];
    if (!count.is_number_integer() || count.get<long long>() <= 0) {
      Fail(ptr + "/frameCount", "expected a positive frame count");
      return std::nullopt;
    }
    if (!frameRate) {
      Fail(ptr + "/frameCount", "a frame count needs a frameRate");
      return std::nullopt;
    }
    // 12 frames at 24 per second last 0.5 seconds.
    return static_cast<float>(count.get<long long>()) / *frameRate;
  }

  // Visits the objects of an optional array field, reporting entries that are not objects.
  template <class Fn>
  void Entries(const Json& anim, const char* key, const std::string& ptr, Fn&& each) {
    auto it = anim.find(key);
    // A missing list is no error; the animation simply has no such entries.
    if (it == anim.end()) return;
    std::string listPtr = ptr + "/" + key;
    if (!it->is_array()) {
      Fail(listPtr, "expected an array");
      return;
    }
    for (size_t i = 0; i < it->size(); ++i) {
      std::string entryPtr = listPtr + "/" + std::to_string(i);
      if ((*it)[i].is_object())
        each((*it)[i], entryPtr);
      else
        Fail(entryPtr, "expected an object");
    }
  }

  // Gives nothing only for an empty name, a value that is not an object, or an unusable duration.
  // Bad events and frames are dropped one by one and the rest of the animation stays.
  std::optional<ArmatureAnimation> Animation(const std::string& name, const Json& anim, const std::string& ptr,
                                             std::optional<float> rootRate) {
    if (name.empty()) {
      Fail(ptr, "an animation needs a name");
      return std::nullopt;
    }
    if (!anim.is_object()) {
      Fail(ptr, "expected an object");
      return std::nullopt;
    }
    CheckKeys(anim, {"duration", "frameCount", "frameRate", "events", "frames"}, ptr);
    std::optional<float> rate = FrameRate(anim, ptr, rootRate);
    std::optional<float> duration = Duration(anim, ptr, rate);
    if (!duration) return std::nullopt;

    ArmatureAnimation out;
    out.name = name;
    out.duration = *duration;
    Entries(anim, "events", ptr, [&](const Json& e, const std::string& p) {
      CheckKeys(e, {"name", "time", "frame"}, p);
      auto nameIt = e.find("name");
      // The type is tested before get, which would throw on a value that is not a string.
      if (nameIt == e.end() || !nameIt->is_string() || nameIt->get<std::string>().empty()) {
        Fail(p + "/name", "expected an event name");
        return;
      }
      // Time has already reported the reason when it gives nothing, so the event is dropped
      // without a second error.
      if (auto t = Time(e, p, rate, out.duration)) out.events.push_back({*t, nameIt->get<std::string>()});
    });
    Entries(anim, "frames", ptr, [&](const Json& e, const std::string& p) {
      CheckKeys(e, {"sprite", "time", "frame", "x", "y"}, p);
      auto spriteIt = e.find("sprite");
      if (spriteIt == e.end() || !spriteIt->is_string()) {
        Fail(p + "/sprite", "expected a sprite name");
        return;
      }
      ArmatureSpriteKey key;
      key.sprite = spriteIt->get<std::string>();
      // A bad offset is reported and left at zero; the frame itself stays.
      Number(e, "x", p, key.offset.x);
      Number(e, "y", p, key.offset.y);
      // Read after the offsets, so a frame with a bad offset and a bad time has both reported.
      auto t = Time(e, p, rate, out.duration);
      if (!t) return;
      key.time = *t;
      out.frames.push_back(std::move(key));
    });
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Playback searches and walks these lists in time order, while the file may give them in any
    // order. A stable sort keeps entries with equal times in file order: such events fire as
    // written, and of two such frames the later one is shown.
    std::stable_sort(out.events.begin(), out.events.end(), byTime);
    std::stable_sort(out.frames.begin(), out.frames.end(), byTime);
    return out;
  }

 private:
  const std::string& source_;
  std::string errors_;
};

}  // namespace

std::shared_ptr<ArmatureData> ArmatureData::FromJson(const Json& json, const std::string& sourceName,
                                                     std::string* error) {
  ArmatureReader reader(sourceName);
  // Stays null only when the root or its animations field has the wrong shape. Otherwise the
  // caller gets an object, even if every animation in it was rejected, so a non-null result does
  // not mean there were no errors.
  std::shared_ptr<ArmatureData> data;
  if (!json.is_object()) {
    reader.Fail("", "expected an object");
  } else if (!json.contains("animations") || !json["animations"].is_object()) {
    reader.Fail("/animations", "expected an object of animations by name");
  } else {
    reader.CheckKeys(json, {"frameRate", "animations"}, "");
    // Serves as the default for each animation that gives no valid rate of its own; without
    // either, frame indexes and frame counts are rejected.
    std::optional<float> rate = reader.FrameRate(json, "", std::nullopt);
    data = std::make_shared<ArmatureData>();
    const Json& anims = json["animations"];
    for (auto it = anims.begin(); it != anims.end(); ++it)
      if (auto anim = reader.Animation(it.key(), it.value(), json_pointer::Child("/animations", it.key()), rate))
        data->animations.push_back(std::move(*anim));
  }
  if (error && !reader.errors().empty()) {
    // Adds to what the caller's string already holds, so errors from several files can be gathered
    // in one; it is left untouched when there are none.
    if (!error->empty()) *error += '\n';
    *error += reader.errors();
  }
  return data;
}

}  // namespace engine
