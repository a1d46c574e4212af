#include "battle/BattleComponents.h"

#include "battle/ActiveDurativeHurt.h"
#include "battle/BattleMonsterUIController.h"
#include "battle/BattlePlayerController.h"
#include "battle/BattlePlayerUIController.h"
#include "battle/DurativeHurt.h"
#include "battle/FixHurt.h"
#include "battle/NormalAttack.h"
#include "battle/PlayerPermanentSkills.h"
#include "battle/PlayerTriggeredSkills.h"
#include "battle/PropertyChangeSkill.h"
#include "engine/assets/ComponentRegistry.h"

namespace Quillmere {

void RegisterBattleComponents(engine::ComponentRegistry& registry) {
  registry.Register<BattlePlayerController>();
  registry.Register<BattlePlayerUIController>();
  registry.Register<BattleMonsterUIController>();
  registry.Register<NormalAttack>();
  registry.Register<FixHurt>();
  registry.Register<PropertyChangeSkill>();
  registry.Register<ActiveDurativeHurt>();
  registry.Register<DurativeHurt>();
  RegisterPlayerPermanentSkills(registry);
  RegisterPlayerTriggeredSkills(registry);
}

}  // namespace Quillmere
