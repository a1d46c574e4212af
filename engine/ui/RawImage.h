#pragma once
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A whole texture (or the uvRect part of it, in 0..1 texture coordinates) drawn in its
// rect, such as a render texture. Lives on its game object; the texture is shared.
class RawImage : public Graphic {
  ENGINE_COMPONENT(RawImage)

 public:
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect r) { uvRect_ = r; }

  void Reflect(FieldVisitor& f) override {
    Graphic::Reflect(f);
    f("texture", texture_);
    f("uvRect", uvRect_);
  }

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
