#pragma once
#include <memory>
#include <string>

namespace engine {

// Base of loaded assets (sprites, textures, clips, armature data, prefabs). Users hold
// shared pointers, so an asset is never freed under a live user; unloading its package
// with its objects invalidates it, and an invalid asset draws or plays nothing.
class Asset {
 public:
  virtual ~Asset() = default;
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  bool IsValid() const { return valid_; }
  void Invalidate() { valid_ = false; }

 private:
  std::string name_;
  bool valid_ = true;
};

// True when the pointer holds an asset that is still valid.
template <class T>
bool IsUsable(const std::shared_ptr<T>& asset) {
  return asset && asset->IsValid();
}

}  // namespace engine
