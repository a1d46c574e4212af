#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

// A sprite-sequence effect (sparkles, hit flashes): shows its frames one after another
// at frameRate on the SpriteRenderer of its object, once or looping, and may destroy
// its object when a single run ends. Advanced by the AnimationSystem on game time.
class FrameEffect : public Component {
  ENGINE_COMPONENT(FrameEffect)

 public:
  std::vector<std::shared_ptr<Sprite>> frames;
  float frameRate = 12;
  bool loop = false;
  bool destroyOnFinish = false;
  bool playOnAwake = true;

  // Starts again from the first frame.
  void Play();
  // Stops on the frame showing.
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  int currentFrame() const { return frame_; }

  // Moves time on by gameDelta; called once a frame.
  void Advance(float gameDelta);

  void Awake() override;
  void Reflect(FieldVisitor& f) override;
  uint32_t RegistryKinds() const override { return KindBit(ComponentKind::Animator); }

 private:
  void Show(int index);

  float time_ = 0;
  int frame_ = 0;
  bool playing_ = false;
};

}  // namespace engine
