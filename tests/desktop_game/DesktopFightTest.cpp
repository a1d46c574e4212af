// Fights in the real window: a click on a monster of floor 0 walks the player into its
// fight, or walks it into a wandering monster's sight; the fight plays its animations,
// shakes and floating texts to the win, pays out and leaves the player free to walk on.
#include <algorithm>
#include <cmath>
#include <set>

#include "battle/BattleMonsterController.h"
#include "battle/BattleMonsterUIController.h"
#include "battle/BattlePlayerController.h"
#include "battle/BattlePlayerUIController.h"
#include "engine/core/Clock.h"
#include "engine/ui/Text.h"
#include "explore/ExploreManager.h"
#include "explore/MapMonster.h"
#include "explore/NewMapGenerator.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/CommonData.h"
#include "model/Player.h"
#include "tests/desktop_game/DesktopGameFixture.h"

using namespace Quillmere;

namespace testing_support {
namespace {

class DesktopFightTest : public DesktopGameTest {
 protected:
  // What the window showed while the fight ran, sampled every frame until the monster left the floor.
  struct Seen {
    std::set<std::string> playerAnims, monsterAnims;
    bool playerHurtText = false, monsterHurtText = false, monsterShaken = false, monsterDied = false;
  };
  static bool TextShown(BattleAgentUIController* plane) {
    engine::Transform* layer = plane ? plane->exploreTextContainer.Get() : nullptr;
    for (int i = 0; layer && i < layer->childCount(); ++i) {
      engine::GameObject* t = layer->GetChild(i)->gameObject();
      if (t->activeSelf() && t->GetComponent<engine::Text>() && !t->GetComponent<engine::Text>()->text().empty()) return true;
    }
    return false;
  }
  Seen WatchFightToTheEnd(engine::Handle<MapMonster> monster, size_t monstersBefore, double maxSeconds) {
    Seen seen;
    ExploreUICotroller* hud = em->expUICtr.Get();
    engine::Vector3 fightPos{-100, -100, 0};
    bool shot[3] = {};
    RunUntil([&] {
      const bool won = gen->allMonstersInMap.size() < monstersBefore;
      if (engine::Armature* a = bp->armatureCom()) seen.playerAnims.insert(a->lastAnimationName());
      if (!monster) return won;
      BattleMonsterController* ctr = monster->baCtr();
      if (engine::Armature* a = ctr->armatureCom()) seen.monsterAnims.insert(a->lastAnimationName());
      if (ctr->isInFight && fightPos.x < -99 && !monster->isInMoving) fightPos = monster->transform()->position();
      if (fightPos.x > -99 && ctr->isInFight) {
        const engine::Vector3 p = monster->transform()->position();
        if (std::fabs(p.x - fightPos.x) + std::fabs(p.y - fightPos.y) > 0.01f) seen.monsterShaken = true;
        if (!shot[0] && seen.monsterShaken) Shot("2-hit-shake"), shot[0] = true;
      }
      if (hud && TextShown(hud->bpUICtr.Get())) seen.playerHurtText = true;
      if (hud && TextShown(hud->bmUICtr.Get())) {
        seen.monsterHurtText = true;
        if (!shot[1]) Shot("3-hurt-text"), shot[1] = true;
      }
      if (ctr->isDead) {
        seen.monsterDied = true;
        if (!shot[2]) Shot("4-death"), shot[2] = true;
      }
      return won;
    }, maxSeconds);
    return seen;
  }
};

TEST_F(DesktopFightTest, AClickOnAMonsterWalksThePlayerIntoAFightThatPlaysToTheWin) {
  ASSERT_TRUE(EnterFloorZero());
  engine::Vector3 from;
  engine::Handle<MapMonster> monster = MonsterWithRoom(3, from);
  ASSERT_TRUE(monster) << "floor 0 has no monster with three free cells beside it";
  monster->HideAllAlertAreas();  // walked into, not noticed
  PlacePlayer(from);
  const engine::Vector3 at = monster->transform()->position();
  const size_t monsters = gen->allMonstersInMap.size();
  const int gold = Player::mainPlayer()->totalGold, defeated = Player::mainPlayer()->totaldefeatMonsterCount;
  Shot("0-before");

  ClickWorld(at);
  ASSERT_TRUE(RunUntil([&] { return bp->isInFight; }, 5)) << "the walk into the monster started no fight";
  Shot("1-fight");
  EXPECT_EQ(std::lround(std::fabs(bp->transform()->position().x - at.x) + std::fabs(bp->transform()->position().y - at.y)), 1)
      << "the player stops on the cell before the monster";
  const Seen seen = WatchFightToTheEnd(monster, monsters, 60);
  ASSERT_LT(gen->allMonstersInMap.size(), monsters) << "the monster was not defeated";
  // The player's attacks are named after its weapon ("attack_default" bare-handed).
  EXPECT_TRUE(std::any_of(seen.playerAnims.begin(), seen.playerAnims.end(),
                          [](const std::string& n) { return n.rfind(CommonData::roleAttackAnimName, 0) == 0; }))
      << "the player's attack never played";
  EXPECT_TRUE(seen.monsterAnims.count(CommonData::roleAttackAnimName)) << "the monster's attack never played";
  EXPECT_TRUE(seen.monsterShaken) << "no hit shook the monster";
  EXPECT_TRUE(seen.monsterHurtText) << "no hurt text floated over the monster";
  EXPECT_TRUE(seen.playerHurtText) << "no hurt text floated over the player";
  EXPECT_TRUE(seen.monsterDied);
  EXPECT_GT(Player::mainPlayer()->totalGold, gold);
  EXPECT_EQ(Player::mainPlayer()->totaldefeatMonsterCount, defeated + 1);

  // Free again: a click walks the player onto the monster's old cell.
  ASSERT_TRUE(RunUntil([&] { return !bp->isInFight && !bp->isInEvent; }, 5));
  Shot("5-after");
  ClickWorld(at);
  EXPECT_TRUE(RunUntil([&] {
    const engine::Vector3 p = bp->transform()->position();
    return std::fabs(p.x - at.x) < 0.01f && std::fabs(p.y - at.y) < 0.01f;
  }, 5)) << "the player does not walk on after the fight";
  Shot("6-walked-on");
}

TEST_F(DesktopFightTest, AWalkIntoAWanderingMonstersSightBringsItRunningIntoTheFight) {
  ASSERT_TRUE(EnterFloorZero());
  engine::Vector3 from;
  engine::Handle<MapMonster> monster = MonsterWithRoom(3, from);
  ASSERT_TRUE(monster) << "floor 0 has no monster with three free cells beside it";
  // It looks along the line the player comes down.
  const engine::Vector3 at = monster->transform()->position();
  BattleMonsterController* ctr = monster->baCtr();
  if (from.x > at.x) ctr->TowardsRight(true);
  else if (from.x < at.x) ctr->TowardsLeft(true);
  else if (from.y > at.y) ctr->TowardsUp(true);
  else ctr->TowardsDown(true);
  monster->ShowAlertAreaTint();
  PlacePlayer(from);

  // The first step enters the area 2.5 cells deep: the player stops two cells short.
  ClickWorld({(from.x + 2 * at.x) / 3, (from.y + 2 * at.y) / 3, 0});
  ASSERT_TRUE(RunUntil([&] { return monster->isTriggered; }, 3)) << "the monster never noticed the player";
  ASSERT_TRUE(RunUntil([&] { return ctr->isInFight && bp->isInFight; }, 5)) << "no fight after the monster noticed";
  RunSeconds(0.4);  // the last half cell of its run
  Shot("alert-fight");
  const engine::Vector3 p = bp->transform()->position(), m = monster->transform()->position();
  EXPECT_NEAR(std::fabs(p.x - m.x) + std::fabs(p.y - m.y), 1, 0.35f) << "the monster ran beside the player";
}

}  // namespace
}  // namespace testing_support
