/*
 * Builds a player and a monster that can fight without real assets, plus the driver that starts
 * their fights. SetUp creates the objects, and a test then gives each side its numbers through
 * SetPlayer and SetMonster. Recorder can attach a skill that logs each trigger callback, which has
 * to happen before the controllers fill their trigger lists. The hit times in the fake animations
 * decide when damage lands, so the tests' frame counts depend on them.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleMonsterController.h"
#include "battle/BattlePlayerController.h"
#include "battle/NormalAttack.h"
#include "battle/TriggeredPassiveSkill.h"
#include "engine/anim/Armature.h"
#include "explore/ExploreManager.h"
#include "model/Monster.h"
#include "model/Player.h"
#include "tests/model/ModelFixture.h"

namespace testing_support {

// Role animations for fights: attack 0.6 s with its hit at 0.3 s, skills 0.8 s with the hit
// at 0.4 s, the sword's attack 0.5 s with the hit at 0.25 s, loops of 0.6 s.
inline std::shared_ptr<engine::ArmatureData> FightArmature() {
  auto data = std::make_shared<engine::ArmatureData>();
  // A negative hit time means the animation has no hit event and so never triggers a blow.
  auto add = [&](const std::string& name, float duration, float hit) {
    engine::ArmatureAnimation a;
    a.name = name;
    a.duration = duration;
    if (hit >= 0) a.events.push_back({hit, "hit"});
    data->animations.push_back(a);
  };
  for (const char* loop : {"wait", "walk", "interval", "interval_default", "interval_sword", "interval_axe"}) add(loop, 0.6f, -1);
  add("death", 0.8f, -1);
  for (const char* attack : {"attack", "attack_default", "attack_axe"}) add(attack, 0.6f, 0.3f);
  // The sword's shorter timing sets it apart from the other attacks, so a test can tell by time as
  // well as by name which one is playing.
  add("attack_sword", 0.5f, 0.25f);
  for (const char* skill : {"physical_skill", "magical_skill", "skill1_default", "skill2_default"}) add(skill, 0.8f, 0.4f);
  return data;
}

// Logs every trigger-list run of its owner as "<owner>:<list>".
class RecordingSkill : public Quillmere::TriggeredPassiveSkill {
  ENGINE_COMPONENT(RecordingSkill)
 public:
  // Not owned: the vector belongs to the test and must outlive the fight. While it is null,
  // nothing is logged.
  std::vector<std::string>* log = nullptr;
  std::string owner;
  // All six flags are on because a skill enters a trigger list only if the matching flag is set.
  RecordingSkill() { beforeFightTrigger = attackTrigger = hitTrigger = beAttackTrigger = beHitTrigger = fightEndTrigger = true; }
  void Note(const char* list) {
    if (log) log->push_back(owner + ":" + list);
  }
  void BeforeFightTriggerCallBack(Quillmere::BattleAgentController*, Quillmere::BattleAgentController*) override { Note("before"); }
  void AttackTriggerCallBack(Quillmere::BattleAgentController*, Quillmere::BattleAgentController*) override { Note("attack"); }
  void HitTriggerCallBack(Quillmere::BattleAgentController*, Quillmere::BattleAgentController*) override { Note("hit"); }
  void BeAttackedTriggerCallBack(Quillmere::BattleAgentController*, Quillmere::BattleAgentController*) override { Note("beAttacked"); }
  void BeHitTriggerCallBack(Quillmere::BattleAgentController*, Quillmere::BattleAgentController*) override { Note("beHit"); }
  void FightEndTriggerCallBack(Quillmere::BattleAgentController*, Quillmere::BattleAgentController*) override { Note("end"); }
};

// A player on "Player/BattlePlayer" with a side body model, a monster on "Monster" with
// its own armature, and the exploration driver; properties set through Stats.
class FightTest : public ModelTest {
 protected:
  // Must stay an aggregate, since tests use designated initialisers, which have to follow the
  // order of declaration. Fields left out take these defaults, so a plain attacker never crits or
  // dodges.
  struct Stats {
    int health = 100, attack = 0, magicAttack = 0, armor = 0, magicResist = 0;
    float crit = 0, dodge = 0, critHurtScaler = 1.5f;
  };

  void SetUp() override {
    ModelTest::SetUp();
    MakePlayer();
    // The walking body is a child of the player's object, so the agent data and the battle
    // controller live on separate objects, unlike the monster's.
    engine::GameObject* walker = Make("BattlePlayer", player_->gameObject());
    walker->AddComponent<engine::BoxCollider2D>()->size = {0.8f, 0.8f};
    bp = walker->AddComponent<Quillmere::BattlePlayerController>();
    engine::GameObject* side = Make("PlayerSide", walker);
    side->AddComponent<engine::Armature>()->armatureData = FightArmature();
    bp->playerSide = side;
    // Turned only after the side model is assigned, as it is the only body this fixture gives the
    // player.
    bp->TowardsRight();

    engine::GameObject* monsterObject = Make("Monster");
    monsterObject->transform()->SetPosition({1, 0, 0});
    // Kept inactive until collider, armature, agent and controller are all attached, so the
    // monster is switched on only as a complete object.
    monsterObject->SetActive(false);
    monsterObject->AddComponent<engine::BoxCollider2D>();
    monsterObject->AddComponent<engine::Armature>()->armatureData = FightArmature();
    monsterAgent = monsterObject->AddComponent<Quillmere::Monster>();
    monster = monsterObject->AddComponent<Quillmere::BattleMonsterController>();
    monsterObject->SetActive(true);
    monster->TowardsLeft();

    // Created last, when both fighters already exist.
    driver = Make("ExploreManager")->AddComponent<Quillmere::ExploreManager>();
  }

  // Works on either agent. The originals are written first because the reset derives the current
  // battle values from them; health is set last so that the fighter starts full.
  static void SetOriginals(Quillmere::Agent& a, const Stats& s) {
    a.originalMaxHealth = s.health;
    a.originalAttack = s.attack;
    a.originalMagicAttack = s.magicAttack;
    a.originalArmor = s.armor;
    a.originalMagicResist = s.magicResist;
    a.originalCrit = s.crit;
    a.originalDodge = s.dodge;
    a.originalCritHurtScaler = s.critHurtScaler;
    a.agentLevel = 1;
    a.ResetBattleAgentProperties(true);
    a.SetHealth(s.health);
  }

  // Each call replaces the whole stat block: a value given in an earlier call but not repeated
  // returns to its default. The speed is stored first so that the reset already finds it.
  void SetPlayer(const Stats& s, Quillmere::AttackSpeed speed = Quillmere::AttackSpeed::Slow) {
    player_->originalAttackSpeed = speed;
    SetOriginals(*player_, s);
  }

  void SetMonster(const Stats& s, float attackInterval = 1.0f) {
    monsterAgent->SetAttackInterval(attackInterval);
    SetOriginals(*monsterAgent, s);
  }

  // Call it before the fight starts or the lists are filled by hand; a recorder attached later is
  // not in them. Skills run in the order they were attached.
  RecordingSkill* Recorder(Quillmere::Agent* agent, const std::string& owner, std::vector<std::string>* log) {
    auto* skill = Make("Recorder " + owner)->AddComponent<RecordingSkill>();
    skill->owner = owner;
    skill->log = log;
    agent->attachedTriggeredSkills.emplace_back(skill);
    return skill;
  }

  // Plain pointers to components on objects created in SetUp; they are null until it has run.
  Quillmere::BattlePlayerController* bp = nullptr;
  Quillmere::Monster* monsterAgent = nullptr;
  Quillmere::BattleMonsterController* monster = nullptr;
  Quillmere::ExploreManager* driver = nullptr;
};

}  // namespace testing_support
