/*
 * Assembles the objects the game starts with and wires their components together by pointer.
 * Component types are registered first, then the build settings are read, and only then are
 * objects created. The services share one root object, the player model sits above the object that
 * walks the map, and the camera carries the loader.
 */
#include "foundation/SceneBuilder.h"

#include "battle/BattlePlayerController.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "battle/BattleComponents.h"
#include "explore/ExploreComponents.h"
#include "explore_ui/ExploreUIComponents.h"
#include "foundation/BuildSettings.h"
#include "foundation/GameLoader.h"
#include "foundation/GameManager.h"
#include "foundation/SoundManager.h"
#include "foundation/StringEncryption.h"
#include "foundation/UIManager.h"
#include "foundation/UpdateDataViewController.h"
#include "foundation/ui/FoundationComponents.h"
#include "words/WordsComponents.h"
#include "model/Player.h"
#include "shell/HomeView.h"
#include "shell/HomeViewController.h"
#include "words/PronounceManager.h"

namespace Quillmere {

namespace {

// Up to four effects can sound at once; with all four busy, SoundManager takes the first source
// again and cuts off its sound.
constexpr int kEffectSources = 4;

// Each source gets a child object of its own, so music, pronunciation and effects keep separate
// clips, loops and volumes.
engine::AudioSource* AddSource(engine::Scene& scene, engine::GameObject* parent, const char* name) {
  return scene.CreateGameObject(name, parent)->AddComponent<engine::AudioSource>();
}

void BuildServiceRoot(engine::Scene& scene, float dataVersion) {
  engine::GameObject* root = scene.CreateGameObject("GameManager");
  auto* sound = root->AddComponent<SoundManager>();
  sound->bgmAS = AddSource(scene, root, "BgmAudioSource");
  sound->pronunciationAS = AddSource(scene, root, "PronunciationAudioSource");
  for (int i = 0; i < kEffectSources; ++i) sound->audioSourceList.emplace_back(AddSource(scene, root, "EffectAudioSource"));
  auto* ui = root->AddComponent<UIManager>();
  auto* pronounce = root->AddComponent<PronounceManager>();
  // Added after the other services, whose pointers it is given here; other code reaches them
  // through it.
  auto* manager = root->AddComponent<GameManager>();
  manager->soundManager = sound;
  manager->UIManager = ui;
  manager->pronounceManager = pronounce;
  manager->currentVersion = dataVersion;
}

}  // namespace

void SceneBuilder::RegisterComponents(engine::ComponentRegistry& registry) {
  RegisterFoundationComponents(registry);
  RegisterExploreComponents(registry);
  RegisterBattleComponents(registry);
  RegisterExploreUIComponents(registry);
  RegisterWordsComponents(registry);
  registry.Register<UpdateDataViewController>();
  registry.Register<HomeView>();
  registry.Register<HomeViewController>();
}

void SceneBuilder::Build(engine::Engine& engine) {
  RegisterComponents(engine.resources().components());

  engine::Platform& platform = engine.platform();
  platform.AddLowMemoryListener([&platform] { platform.UnloadUnusedAssets(); });

  BuildSettings build = BuildSettings::Load();
  // Set before any object is created, so the components added below find the key in place.
  StringEncryption::SetKey(build.cipherKey);

  engine::Scene& scene = engine.scene();
  BuildServiceRoot(scene, build.dataVersion);
  scene.CreateGameObject("CanvasContainer");
  engine::GameObject* player = scene.CreateGameObject("Player");
  auto* playerModel = player->AddComponent<Player>();
  engine::GameObject* walker = scene.CreateGameObject("BattlePlayer", player);
  auto* trigger = walker->AddComponent<engine::BoxCollider2D>();
  // A trigger reports overlaps without physically blocking movement.
  trigger->isTrigger = true;
  trigger->size = {0.8f, 0.8f};
  // The controller sits on the child object and the Player model on its parent, so the link
  // between them has to be set by hand.
  walker->AddComponent<BattlePlayerController>()->agent = playerModel;
  // The learned skills' objects hang here.
  playerModel->skillsContainer = scene.CreateGameObject("SkillsContainer", player)->transform();

  engine::GameObject* camera = scene.CreateGameObject("Main Camera");
  camera->SetTag("MainCamera");
  // The parser writes straight into the camera's field; the text stands for red 20, green 26, blue
  // 51.
  engine::Color::TryParseHex("#141a33", camera->AddComponent<engine::Camera>()->backgroundColor);
  // The loader goes in last, when the services and the player already exist.
  camera->AddComponent<GameLoader>()->alwaysPersistData = build.alwaysPersistData;
}

}  // namespace Quillmere
