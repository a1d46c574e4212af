/*
 * Lists the fight components that prefab files may use. RegisterBattleComponents is the single
 * entry point: it registers the controllers, status planes and general skill kinds itself, then
 * calls the group functions for the active player skills and the monster skills. The permanent and
 * triggered player skills are registered by functions of their own, declared in their headers.
 */
#include "battle/BattleComponents.h"

#include "battle/ActiveDurativeHurt.h"
#include "battle/BattleMonsterUIController.h"
#include "battle/BattlePlayerController.h"
#include "battle/BattlePlayerUIController.h"
#include "battle/DurativeHurt.h"
#include "battle/FixHurt.h"
#include "battle/MonsterActiveSkills.h"
#include "battle/MonsterHitSkills.h"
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

// A new active player skill used by a prefab needs a line here as well as its class.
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

// Holds both the skills of particular monsters and the four JiangDi kinds.
void RegisterMonsterSkills(engine::ComponentRegistry& registry) {
  registry.Register<SkillEMoZhiLu>();
  registry.Register<SkillFangZhuZhe>();
  registry.Register<SkillHuangTuZhiLing>();
  registry.Register<SkillMoFaHuWei>();
  registry.Register<SkillMoLong>();
  registry.Register<SkillSiShen>();
  registry.Register<SkillTuJiZhe>();
  registry.Register<SkillWangLingKuiLei>();
  registry.Register<JiangDiGongJi>();
  registry.Register<JiangDiGongSu>();
  registry.Register<JiangDiHuJia>();
  registry.Register<JiangDiKangXing>();
}

}  // namespace

void RegisterBattleComponents(engine::ComponentRegistry& registry) {
  registry.Register<BattlePlayerController>();
  registry.Register<BattlePlayerUIController>();
  registry.Register<BattleMonsterUIController>();
  // A prefab can carry its own plain attack with its own settings; BattleAgentController::Awake
  // adds a default one only when the object has none.
  registry.Register<NormalAttack>();
  registry.Register<FixHurt>();
  registry.Register<PropertyChangeSkill>();
  registry.Register<ActiveDurativeHurt>();
  registry.Register<DurativeHurt>();
  RegisterActivePlayerSkills(registry);
  RegisterMonsterSkills(registry);
  RegisterPlayerPermanentSkills(registry);
  RegisterPlayerTriggeredSkills(registry);
}

}  // namespace Quillmere
