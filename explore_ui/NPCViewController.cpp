/*
 * Ends a character meeting as soon as it begins: set-up ignores the character and goes straight to
 * hiding the canvas. Hiding and unloading are separate steps, the latter left to DestroyInstances.
 */
#include "explore_ui/NPCViewController.h"

#include "foundation/GameManager.h"
#include "foundation/TintHUD.h"
#include "foundation/UIManager.h"

namespace Quillmere {

void NPCViewController::SetUpNPCView(const VyrNPC& npc) {
  (void)npc;
  QuitNPCPlane();
}

void NPCViewController::QuitNPCPlane() {
  GameManager* gm = GameManager::Instance();
  // Without a game manager or screen manager the call does nothing.
  if (Quillmere::UIManager* ui = gm ? gm->UIManager.Get() : nullptr) ui->HideCanvas("NPCCanvas");
}

void NPCViewController::DestroyInstances() { TearDownScreen("npc/canvas", false); }

void NPCViewController::Reflect(engine::FieldVisitor& f) { f("tintHUD", tintHUD); }

}  // namespace Quillmere
