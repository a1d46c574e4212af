#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/CallBack.h"
#include "foundation/InstancePool.h"

namespace Quillmere {

class TintHUD;

// The strip of letter fragments collected on the floor, on "ExploreCanvas", with its
// create button, which opens the floor's spell-item panel once the letters suffice. The
// exploration HUD owns it and rebuilds it after each pick-up.
class CreationView : public engine::Component {
  ENGINE_COMPONENT(CreationView)

 public:
  static constexpr const char* kEnoughTint = "这些碎片好像可以创造出什么东西";

  engine::Handle<engine::Transform> characterFragmentsContainer;
  engine::Handle<engine::GameObject> characterFragmentModel;
  engine::Handle<InstancePool> characterFragmentPool;
  engine::Handle<engine::Button> createButton;
  // Toasts; the exploration HUD's own when unset.
  engine::Handle<TintHUD> hintHUD;
  CallBack spellCallBack;

  void Awake() override;

  // Keeps the create callback and hides the create button.
  void InitCharacterFragmentsHUD(CallBack spellCallBack);
  void ClearCharacterFragments();
  void UpdateCharactersCollected();
  void UpdateCharacterFragmentsButton();
  // Exactly as many letters as the floor's spell word has, each of its letters among them.
  bool CharactersEnoughToSpell() const;
  void HideCreateButton();
  void OnSpellButtonClick();

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
