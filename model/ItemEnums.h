#pragma once

namespace Quillmere {

// The enumerations of items and their definitions. Saved data and the item tables hold
// these numbers; a number outside an enumeration may come from a damaged file, so every
// switch over one has a fallback.

enum class ItemType { Equipment = 0, Consumables = 1, PropertyGemstone = 2, SkillScroll = 3, SpecialItem = 4, SpellItem = 5 };

// Also the index of the equipment slot a piece goes into.
enum class EquipmentType { Weapon = 0, Helmet = 1, Armor = 2, Glove = 3, Shoes = 4, Ring = 5 };

enum class WeaponType { None = 0, Sword = 1, Staff = 2, Axe = 3, Dragger = 4 };

enum class EquipmentQuality { Gray = 0, Blue = 1, Gold = 2, Purple = 3 };

// The quality a definition gives its new pieces.
enum class EquipmentDefaultQuality { Random = 0, Gold = 1, Purple = 2, Gray = 3 };

enum class GemstoneGrade { Low = 0, Medium = 1, High = 2 };

enum class AttackSpeed { Slow = 0, Medium = 1, Fast = 2, VeryFast = 3, NoInterval = 4 };

enum class SpecialItemType {
  TuiMoJuanZhou = 0,
  ChongZhuShi = 1,
  YinShenYuPai = 2,
  DianJinFuShi = 3,
  TieYaoShi = 4,
  TongYaoShi = 5,
  JinYaoShi = 6,
  WanNengYaoShi = 7,
  QiaoZhen = 8,
  QianDai = 9,
  ShenMiYaoJi = 10,
  ShenMiMianJu = 11,
  JingYanZhiShu = 12,
  BaoXiang = 13,
  CaoYao = 14,
  QuSanChangDi = 15,
  QuSanLingDang = 16,
  HuoBa = 17,
  YouDeng = 18,
  KaiGuan = 19,
  SiYeCao = 20,
  XingYunYuMao = 21,
};

enum class SpellItemType { Equipment = 0, ProeprtyGemstone = 1, Consumables = 2, SkillScroll = 3, SpecialItem = 4 };

}  // namespace Quillmere
