#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "foundation/GameDataCenter.h"
#include "foundation/PersistDataManager.h"

namespace Quillmere {

class SoundManager;
class UIManager;
class PronounceManager;

// The root of the game's services, on the scene object "GameManager": the sound
// manager, the catalogue, the screen manager, the persistence operations, the
// pronunciation manager and this build's data version.
class GameManager : public engine::Component {
  ENGINE_COMPONENT(GameManager)

 public:
  engine::Handle<SoundManager> soundManager;
  std::shared_ptr<GameDataCenter> gameDataCenter;
  engine::Handle<Quillmere::UIManager> UIManager;
  std::shared_ptr<PersistDataManager> persistDataManager;
  engine::Handle<PronounceManager> pronounceManager;
  float currentVersion = 0;

  // The component of the active object "GameManager", found on first use, with a new
  // catalogue and persistence manager; null when there is no such object.
  static GameManager* Instance();

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
