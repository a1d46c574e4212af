/*
 * Fills the component registry with the types used on an exploration floor: the manager and its
 * helpers, the map events, the walkers and the battle side of monsters. The registration call
 * takes the type itself, so a new component needs both its declaration among the includes and a
 * line in the function below.
 */
#include "explore/ExploreComponents.h"

#include "battle/BattleMonsterController.h"
#include "explore/Billboard.h"
#include "explore/CharacterFragment.h"
#include "explore/Crystal.h"
#include "explore/DiaryPaper.h"
#include "explore/Door.h"
#include "explore/EffectAnim.h"
#include "explore/Exit.h"
#include "explore/ExploreManager.h"
#include "explore/ExploreTextManager.h"
#include "explore/FinalExit.h"
#include "explore/GoldPack.h"
#include "explore/KeyDoor.h"
#include "explore/MapMonster.h"
#include "explore/MapNPC.h"
#include "explore/NavigationHelper.h"
#include "explore/PickableItem.h"
#include "explore/PressSwitch.h"
#include "explore/RebuildStone.h"
#include "explore/RewardInMap.h"
#include "explore/SavePoint.h"
#include "explore/Trap.h"
#include "explore/Treasure.h"
#include "explore/TreasureBox.h"
#include "explore_ui/ExploreUICotroller.h"
#include "model/Monster.h"
#include "words/ReviewPool.h"

namespace Quillmere {

void RegisterExploreComponents(engine::ComponentRegistry& registry) {
  registry.Register<ExploreManager>();
  // Its declaration arrives through another of the included headers, so trimming the includes can
  // break this line.
  registry.Register<NewMapGenerator>();
  registry.Register<NavigationHelper>();
  registry.Register<ExploreTextManager>();
  registry.Register<EffectAnim>();
  registry.Register<ExploreUICotroller>();
  // The concrete gears and events are registered, while their bases TriggeredGear and MapEvent are
  // not.
  registry.Register<Door>();
  registry.Register<KeyDoor>();
  registry.Register<PressSwitch>();
  registry.Register<Trap>();
  registry.Register<Exit>();
  registry.Register<FinalExit>();
  registry.Register<PickableItem>();
  registry.Register<GoldPack>();
  registry.Register<Treasure>();
  registry.Register<TreasureBox>();
  registry.Register<RewardInMap>();
  registry.Register<CharacterFragment>();
  // Like SavePointAutoDetect further down, this type has no header of its own name among the
  // includes.
  registry.Register<CharacterSmallDetect>();
  registry.Register<SavePoint>();
  registry.Register<SavePointAutoDetect>();
  registry.Register<Crystal>();
  registry.Register<Billboard>();
  registry.Register<DiaryPaper>();
  registry.Register<RebuildStone>();
  registry.Register<ReviewPool>();
  registry.Register<MapMonster>();
  registry.Register<MapNPC>();
  registry.Register<BattleMonsterController>();
  registry.Register<Monster>();
}

}  // namespace Quillmere
