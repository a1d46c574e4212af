/*
 * Looks up the scene's manager object on first use and keeps a handle to it; that lookup also
 * creates the catalogue and persistence services and installs a data source built on the same
 * catalogue.
 */
#include "foundation/GameManager.h"

#include "engine/core/Engine.h"
#include "foundation/SoundManager.h"
#include "foundation/StaticReset.h"
#include "model/CatalogueDataSource.h"

namespace Quillmere {

namespace {
engine::Handle<GameManager>& Stored() {
  static engine::Handle<GameManager> instance;
  return instance;
}
const bool kResetRegistered = (RegisterStaticReset([] { Stored() = nullptr; }), true);
}  // namespace

GameManager* GameManager::Instance() {
  if (GameManager* gm = Stored().Get()) return gm;
  engine::GameObject* go = engine::Find("GameManager");
  GameManager* gm = go ? go->GetComponent<GameManager>() : nullptr;
  if (!gm) return nullptr;
  gm->gameDataCenter = std::make_shared<GameDataCenter>();
  gm->persistDataManager = std::make_shared<PersistDataManager>();
  ModelDataSource::Install(std::make_unique<CatalogueDataSource>(gm->gameDataCenter));
  // Reached only after a successful lookup, so a call made too early caches nothing and the next
  // one searches again.
  Stored() = gm;
  return gm;
}

void GameManager::Reflect(engine::FieldVisitor& f) {
  f("soundManager", soundManager);
  f("currentVersion", currentVersion);
}

}  // namespace Quillmere
