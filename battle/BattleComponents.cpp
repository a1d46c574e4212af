#include "battle/BattleComponents.h"

#include "battle/ActiveDurativeHurt.h"
#include "battle/BattleMonsterUIController.h"
#include "battle/BattlePlayerController.h"
#include "battle/BattlePlayerUIController.h"
#include "battle/DurativeHurt.h"
#include "battle/FixHurt.h"
#include "battle/NormalAttack.h"
#include "battle/PlayerPermanentSkills.h"
#include "battle/PlayerStrikeSkills.h"
#include "battle/PlayerSupportSkills.h"
#include "battle/PlayerTriggeredSkills.h"
#include "battle/PropertyChangeSkill.h"
#include "battle/Taozu.h"
#include "engine/assets/ComponentRegistry.h"

namespace Quillmere {

namespace {

void RegisterActivePlayerSkills(engine::ComponentRegistry& registry) {
  registry.Register<Juhezhan>();
  registry.Register<LingHunChongJi>();
  registry.Register<HuoQiuShu>();
  registry.Register<QiXueZhanJi>();
  registry.Register<BingLingShu>();
  registry.Register<WuWeiFanJi>();
  registry.Register<ZuZhouDuCi>();
  registry.Register<ChongFengNaHan>();
  registry.Register<ShenShengZhuFu>();
  registry.Register<XianJi>();
  registry.Register<XieEZhiHun>();
  registry.Register<YeMan>();
  registry.Register<ZhanDouXuanYan>();
  registry.Register<ZhiLiaoShu>();
  registry.Register<Taozu>();
}

}  // namespace

void RegisterBattleComponents(engine::ComponentRegistry& registry) {
  registry.Register<BattlePlayerController>();
  registry.Register<BattlePlayerUIController>();
  registry.Register<BattleMonsterUIController>();
  registry.Register<NormalAttack>();
  registry.Register<FixHurt>();
  registry.Register<PropertyChangeSkill>();
  registry.Register<ActiveDurativeHurt>();
  registry.Register<DurativeHurt>();
  RegisterActivePlayerSkills(registry);
  RegisterPlayerPermanentSkills(registry);
  RegisterPlayerTriggeredSkills(registry);
}

}  // namespace Quillmere
