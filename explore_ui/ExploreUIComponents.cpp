/*
 * Feeds a component registry one Register call per type, so that objects built from the canvas
 * template can carry these components. The types come from several directories: this one, model,
 * shell and words. Each header is included so that the template call sees the whole class and not
 * just a forward declaration. The function keeps no state; the registry passed in receives the
 * whole result.
 */
#include "explore_ui/ExploreUIComponents.h"

#include "explore_ui/ActiveSkillButton.h"
#include "explore_ui/BillboardHUD.h"
#include "explore_ui/ConsumablesCell.h"
#include "explore_ui/ConsumablesDisplay.h"
#include "explore_ui/DiaryView.h"
#include "explore_ui/EnterExitHUD.h"
#include "explore_ui/ItemDisplayView.h"
#include "explore_ui/MonstersDisplayView.h"
#include "explore_ui/PauseHUD.h"
#include "explore_ui/SimpleItemDetail.h"
#include "model/MonsterUIInfo.h"
#include "shell/AchievementView.h"
#include "shell/CommentRecommendHUD.h"
#include "shell/HelpViewController.h"
#include "shell/PurchasePendingHUD.h"
#include "shell/TransitionView.h"
#include "words/CreationView.h"
#include "words/KeyDoorOperatorView.h"
#include "words/PuzzleView.h"
#include "words/SpellItemView.h"
#include "words/WordDetailHUD.h"
#include "words/WordHUD.h"
#include "words/WordRecordQuizView.h"

namespace Quillmere {

// A further panel placed in the canvas template needs both its header above and a line here. The
// calls pass nothing to one another.
void RegisterExploreUIComponents(engine::ComponentRegistry& registry) {
  registry.Register<PauseHUD>();
  registry.Register<ActiveSkillButton>();
  registry.Register<ConsumablesDisplay>();
  registry.Register<ConsumablesCell>();
  registry.Register<EnterExitHUD>();
  registry.Register<BillboardHUD>();
  registry.Register<DiaryView>();
  registry.Register<SimpleItemDetail>();
  registry.Register<ItemDisplayView>();
  registry.Register<MonstersDisplayView>();
  registry.Register<MonsterUIInfo>();
  registry.Register<WordHUD>();
  registry.Register<WordDetailHUD>();
  registry.Register<WordRecordQuizView>();
  registry.Register<PuzzleView>();
  registry.Register<KeyDoorOperatorView>();
  registry.Register<SpellItemView>();
  registry.Register<CreationView>();
  registry.Register<TransitionView>();
  registry.Register<PurchasePendingHUD>();
  registry.Register<CommentRecommendHUD>();
  registry.Register<HelpViewController>();
  registry.Register<AchievementView>();
}

}  // namespace Quillmere
