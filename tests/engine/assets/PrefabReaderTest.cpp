/*
 * Checks how prefab JSON becomes a tree of objects with components, and how copies of that tree
 * behave. Small test components are registered by name, and their Reflect methods tell the reader
 * which keys set which fields. Some tests parse a text directly through PrefabReader, others write
 * whole packages and load the prefab from a bundle. References between objects are written as
 * paths and must point into whichever copy they belong to, while assets stay shared.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/assets/AssetFixture.h"

using namespace engine;

namespace {

// The prefab file gives the number, so 2 means Right.
enum class Facing { Left = 0, Up = 1, Right = 2 };

// Carries one field of each kind a prefab file can set.
class Gadget : public Component {
  ENGINE_COMPONENT(Gadget)
 public:
  int count = 0;
  float speed = 0;
  Facing facing = Facing::Left;
  std::string label;
  Color tint;
  std::vector<Vector2> points;
  std::vector<std::string> words;
  Handle<GameObject> target;
  Handle<Canvas> canvas;
  std::vector<Handle<GameObject>> list;
  std::shared_ptr<Sprite> icon;
  Rect area;
  std::vector<std::shared_ptr<Sprite>> frames;
  // The strings are the keys a prefab file uses. A key not listed here is reported as an unknown
  // field, as "cuont" is further down.
  void Reflect(FieldVisitor& f) override {
    f("area", area);
    f("frames", frames);
    f("count", count);
    f("speed", speed);
    f("facing", facing);
    f("label", label);
    f("tint", tint);
    f("points", points);
    f("words", words);
    f("target", target);
    f("canvas", canvas);
    f("list", list);
    f("icon", icon);
  }
};

// A part and a kind of it, held by a rack in weighted slots: references to a kind of the
// field's type, inside a list of records.
class Part : public Component {
  ENGINE_COMPONENT(Part)
};
class Wheel : public Part {
  ENGINE_COMPONENT(Wheel)
};
// A plain record and no component, so Reflect overrides nothing here. The reader calls for it once
// per list element, and the element's index becomes part of the error pointer.
struct Slot {
  // May hold a component of a derived class: the files below fill it with a Wheel.
  Handle<Part> part;
  int weight = 0;
  void Reflect(FieldVisitor& f) {
    f("part", part);
    f("weight", weight);
  }
};
class Rack : public Component {
  ENGINE_COMPONENT(Rack)
 public:
  std::vector<Slot> slots;
  void Reflect(FieldVisitor& f) override { f("slots", slots); }
};

class PrefabTest : public testing_support::AssetTest {
 protected:
  // Components are found by their registered name, so registration must come before any prefab is
  // read, and the engine must be up before that. Part is left out because no file here names it as
  // a component.
  void SetUp() override {
    AssetTest::SetUp();
    engine().resources().components().Register<Gadget>();
    engine().resources().components().Register<Wheel>();
    engine().resources().components().Register<Rack>();
  }
  // Parses a text that lies in no package. The path is only the label that error messages begin
  // with.
  PrefabReadResult Read(const std::string& text) {
    return PrefabReader(engine().resources().components()).Parse(text, "ui/panel.json");
  }
};

TEST_F(PrefabTest, PackagePrefabSetsFieldsAndRemapsInternalReferencesOnEachCopy) {
  WritePng("AssetBundle/ui/common/icons.png", 2, 2, {0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff});
  Write("AssetBundle/ui/common/package.json", R"({"assets": [
    {"name": "star", "kind": "sprite", "atlas": "icons.png", "rect": [0, 0, 2, 2]}]})");
  Write("AssetBundle/ui/panel/package.json", R"({"assets": [
    {"name": "Panel", "kind": "prefab", "file": "Panel.json"}]})");
  // Shows the accepted spellings side by side: vectors as arrays or as x and y, a path of "." for
  // the object itself, and null for an empty list element.
  Write("AssetBundle/ui/panel/Panel.json", R"({
    "name": "Panel", "layer": 5,
    "rect": {"sizeDelta": [300, 200], "pivot": {"x": 0, "y": 1}},
    "components": [{"type": "Canvas", "sortingOrder": 3},
                   {"type": "Gadget", "enabled": false, "count": 7, "speed": 0.1, "facing": 2, "label": "开始",
                    "tint": "#ff000080", "points": [[0, 1], {"x": 2, "y": 3}], "words": ["a", "b"],
                    "target": {"path": "Body/Icon"}, "canvas": {"path": ".", "component": "Canvas"},
                    "list": [{"path": "Body"}, null], "icon": {"package": "ui/common", "asset": "star"},
                    "area": [0, 0, 0.5, 1], "frames": [{"package": "ui/common", "asset": "star"}, null]}],
    "children": [{"name": "Body", "active": false, "transform": {"localPosition": [1, 2]},
                  "children": [{"name": "Icon"}]}]})");
  // The panel's icon and frames look up their sprite in ui/common, so that package has to be
  // loaded before the prefab is built.
  ASSERT_NE(AssetBundle::LoadFromFile(Package("ui/common")), nullptr);
  auto bundle = AssetBundle::LoadFromFile(Package("ui/panel"));
  ASSERT_NE(bundle, nullptr);
  auto prefab = bundle->LoadAsset<Prefab>("Panel");
  ASSERT_NE(prefab, nullptr);

  GameObject* root = prefab->root();
  // A node with a "rect" key gets a RectTransform as its transform.
  auto* rect = dynamic_cast<RectTransform*>(root->transform());
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->sizeDelta(), (Vector2{300, 200}));
  EXPECT_EQ(rect->pivot(), (Vector2{0, 1}));
  EXPECT_EQ(root->layer(), 5);
  auto* g = root->GetComponent<Gadget>();
  ASSERT_NE(g, nullptr);
  EXPECT_FALSE(g->enabled());
  EXPECT_EQ(g->count, 7);
  EXPECT_EQ(g->speed, 0.1f);
  EXPECT_EQ(g->facing, Facing::Right);
  EXPECT_EQ(g->label, "开始");
  // The last two hex digits are alpha: 80 is 128, out of 255.
  EXPECT_EQ(g->tint, (Color{1, 0, 0, 128 / 255.f}));
  EXPECT_EQ(g->points, (std::vector<Vector2>{{0, 1}, {2, 3}}));
  EXPECT_EQ(g->words, (std::vector<std::string>{"a", "b"}));
  ASSERT_NE(g->icon, nullptr);
  // Asset references lead to the shared sprite of the other package and don't make a new one.
  EXPECT_EQ(g->icon, engine().resources().FindBundle("ui/common")->LoadAsset<Sprite>("star"));
  EXPECT_EQ(g->area, (Rect{0, 0, 0.5f, 1}));
  ASSERT_EQ(g->frames.size(), 2u);
  EXPECT_EQ(g->frames[0], g->icon);
  EXPECT_EQ(g->frames[1], nullptr);
  // In the template itself, the path already leads to the template's own child.
  EXPECT_EQ(g->target.Get(), root->FindChild("Body/Icon"));
  // Two numbers are enough for a position, and z stays 0.
  EXPECT_EQ(root->FindChild("Body")->transform()->localPosition(), (Vector3{1, 2, 0}));

  // Two copies are made, so a reference that still led to the template or to the other copy would
  // be caught.
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    GameObject* copy = Instantiate(prefab->root());
    ASSERT_NE(copy, nullptr);
    auto* c = copy->GetComponent<Gadget>();
    EXPECT_EQ(c->target.Get(), copy->FindChild("Body/Icon"));
    EXPECT_EQ(c->canvas.Get(), copy->GetComponent<Canvas>());
    EXPECT_EQ(c->canvas->sortingOrder(), 3);
    ASSERT_EQ(c->list.size(), 2u);
    EXPECT_EQ(c->list[0].Get(), copy->FindChild("Body"));
    EXPECT_FALSE(c->list[1]);
    // Unlike the object references above, an asset reference isn't remapped: every copy shows the
    // same sprite.
    EXPECT_EQ(c->icon, g->icon);
    EXPECT_FALSE(copy->FindChild("Body")->activeSelf());
  }
}

TEST_F(PrefabTest, ARecordListHoldsReferencesToKindsOfTheirTypeAndEachCopyGetsItsOwn) {
  auto read = Read(R"({"name": "Cart", "components": [{"type": "Rack", "slots": [
      {"part": {"path": "Front", "component": "Wheel"}, "weight": 3}, {"part": null, "weight": 1}]}],
    "children": [{"name": "Front", "components": [{"type": "Wheel"}]}]})");
  // The streamed text is evaluated only if the assert fails, so front() isn't called on an empty
  // list when the read succeeds.
  ASSERT_NE(read.root, nullptr) << read.errors.front();
  // The reader hands over ownership of the tree. The scene takes it here, and a plain pointer is
  // enough from then on.
  GameObject* model = scene().Adopt(std::move(read.root));
  // The parsed model and a copy of it go through the same checks. Each must find the Wheel below
  // its own "Front", which shows that references inside list records are remapped too.
  for (GameObject* cart : {model, Instantiate(model)}) {
    auto* rack = cart->GetComponent<Rack>();
    ASSERT_EQ(rack->slots.size(), 2u);
    EXPECT_EQ(rack->slots[0].part.Get(), cart->FindChild("Front")->GetComponent<Wheel>());
    EXPECT_EQ(rack->slots[0].weight, 3);
    EXPECT_FALSE(rack->slots[1].part);
    EXPECT_EQ(rack->slots[1].weight, 1);
  }
  struct Case {
    const char* text;
    const char* error;
  };
  // Covers a misspelled key, an object where the list belongs, a number where a record belongs,
  // and a Rack offered where a Part is wanted. The pointer leads down to the element and, where
  // one is to blame, to the key.
  for (const Case& c : std::vector<Case>{
           {R"({"components": [{"type": "Rack", "slots": [{"wieght": 1}]}]})", "/components/0/slots/0/wieght: unknown field"},
           {R"({"components": [{"type": "Rack", "slots": {"weight": 1}}]})", "/components/0/slots: expected an array of records"},
           {R"({"components": [{"type": "Rack", "slots": [3]}]})", "/components/0/slots/0: expected an object of fields"},
           {R"({"components": [{"type": "Rack", "slots": [{"part": {"path": ".", "component": "Rack"}}]}]})",
            "/components/0/slots/0/part: a Rack does not fit this field"}}) {
    SCOPED_TRACE(c.text);
    auto result = Read(c.text);
    ASSERT_FALSE(result.errors.empty());
    EXPECT_NE(result.errors.front().find(c.error), std::string::npos) << result.errors.front();
  }
}

TEST_F(PrefabTest, ErrorsNameTheFileAndPointer) {
  struct Case {
    std::string text;
    std::string error;
  };
  // Numbers must fit the field: 1.5 isn't rounded for an integer, and 1e39 is refused because it
  // lies beyond the float range of about 3.4e38, although a double can hold it. Inside lists the
  // pointer ends in the index, as in list/1 for the second element.
  std::vector<Case> cases = {
      {R"({"components": [{"type": "Hologram"}]})", "ui/panel.json: /components/0/type: unknown component type Hologram"},
      {R"({"children": [{"name": "A", "components": [{"type": "Gadget", "cuont": 1}]}]})",
       "ui/panel.json: /children/0/components/0/cuont: unknown field"},
      {R"({"components": [{"type": "Gadget", "target": {"path": "Nope/Deeper"}}]})",
       "ui/panel.json: /components/0/target: no object at path \"Nope/Deeper\""},
      {R"({"components": [{"type": "Gadget", "list": [null, {"path": "X"}]}], "children": [{"name": "Y"}]})",
       "ui/panel.json: /components/0/list/1: no object at path \"X\""},
      {R"({"components": [{"type": "Gadget", "canvas": {"path": ".", "component": "Gadget"}}]})",
       "ui/panel.json: /components/0/canvas: a Gadget does not fit this field"},
      {R"({"components": [{"type": "Gadget", "count": 1.5}]})", "ui/panel.json: /components/0/count: expected an integer"},
      {R"({"components": [{"type": "Gadget", "points": [[0, 1], [2]]}]})",
       "ui/panel.json: /components/0/points/1: expected [x, y]"},
      {R"({"components": [{"type": "Gadget", "words": ["a", 2]}]})",
       "ui/panel.json: /components/0/words/1: expected a string"},
      {R"({"components": [{"type": "Gadget", "icon": {"package": "ui/none", "asset": "star"}}]})",
       "ui/panel.json: /components/0/icon: no asset \"star\" in package \"ui/none\""},
      {R"({"components": [{"type": "Gadget", "icon": "star"}]})",
       "ui/panel.json: /components/0/icon: expected an asset {\"package\", \"asset\"}"},
      {R"({"components": [{"type": "Gadget", "area": [1, 2]}]})",
       "ui/panel.json: /components/0/area: expected [x, y, width, height]"},
      {R"({"components": [{"type": "Gadget", "frames": [{"package": "ui/none", "asset": "a"}]}]})",
       "ui/panel.json: /components/0/frames/0: no asset \"a\" in package \"ui/none\""},
      {R"({"transform": {"localPosition": [0, 0]}, "rect": {}})",
       "ui/panel.json: /rect: a node has a transform or a rect, not both"},
      {R"({"components": [{"type": "Gadget", "speed": 1e39}]})", "ui/panel.json: /components/0/speed: expected a number"},
      {R"({"components": [{"type": "Gadget", "points": [[0, -1e300]]}]})",
       "ui/panel.json: /components/0/points/0: expected [x, y]"},
      {R"({"nmae": "Panel"})", "ui/panel.json: /nmae: unknown key"},
      {R"({"name": "Panel",)", "ui/panel.json: /: not valid JSON"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto result = Read(c.text);
    // Any error voids the whole prefab, so no half-built tree is returned. The index of a package
    // is more lenient and skips only the bad entry.
    EXPECT_EQ(result.root, nullptr);
    bool found = false;
    // One text may cause several errors, so all of them are searched instead of just the first.
    for (auto& e : result.errors) found = found || e.find(c.error) != std::string::npos;
    EXPECT_TRUE(found) << (result.errors.empty() ? "no error" : result.errors.front());
  }
}

TEST_F(PrefabTest, APackagePrefabWithErrorsIsLoggedAndYieldsNull) {
  Write("AssetBundle/ui/bad/package.json", R"({"assets": [{"name": "Bad", "kind": "prefab", "file": "Bad.json"},
                                                          {"name": "Self", "kind": "prefab", "file": "Self.json"}]})");
  Write("AssetBundle/ui/bad/Bad.json", R"({"components": [{"type": "Hologram"}]})");
  // The icon asks for the very prefab that is being built. It must come back as a failure, not
  // start the same load again without end.
  Write("AssetBundle/ui/bad/Self.json",
        R"({"components": [{"type": "Gadget", "icon": {"package": "ui/bad", "asset": "Self"}}]})");
  auto bundle = AssetBundle::LoadFromFile(Package("ui/bad"));
  // The package itself loads, since its index is sound. The faults lie in the prefab files and
  // show when the prefabs are asked for.
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->LoadAsset<Prefab>("Bad"), nullptr);
  EXPECT_TRUE(Log::CapturedContains("AssetBundle/ui/bad/Bad.json: /components/0/type: unknown component type Hologram"));
  EXPECT_EQ(bundle->LoadAsset<Prefab>("Self"), nullptr) << "a prefab naming itself does not recurse";
}

TEST_F(PrefabTest, ANestedPrefabIsCopiedInPlaceAndItsInsideIsReachableByPath) {
  Write("AssetBundle/ui/hud/package.json", R"({"assets": [
    {"name": "Hud", "kind": "prefab", "file": "Hud.json"},
    {"name": "Bar", "kind": "prefab", "file": "Bar.json"},
    {"name": "Loop", "kind": "prefab", "file": "Loop.json"}]})");
  // The target path is relative to the Bar itself, so it must still lead to the right "Fill" after
  // Bar is placed in another prefab.
  Write("AssetBundle/ui/hud/Bar.json", R"({"name": "Bar", "rect": {"sizeDelta": [10, 20]},
    "components": [{"type": "Gadget", "count": 4, "target": {"path": "Fill"}}], "children": [{"name": "Fill"}]})");
  // Bar is used twice under different names. The outer component reaches into the first one by the
  // new name, as in Top/Health/Fill.
  Write("AssetBundle/ui/hud/Hud.json", R"({"name": "Hud", "rect": {},
    "components": [{"type": "Gadget", "target": {"path": "Top/Health/Fill"}, "list": [{"path": "Top/Mana"}]}],
    "children": [{"name": "Top", "rect": {}, "children": [
      {"prefab": {"package": "ui/hud", "asset": "Bar"}, "name": "Health", "rect": {"anchoredPosition": [5, 6]}},
      {"prefab": {"package": "ui/hud", "asset": "Bar"}, "name": "Mana", "active": false}]}]})");
  // This prefab has itself as a child, so building it fully would never end.
  Write("AssetBundle/ui/hud/Loop.json", R"({"children": [{"prefab": {"package": "ui/hud", "asset": "Loop"}}]})");
  auto bundle = AssetBundle::LoadFromFile(Package("ui/hud"));
  ASSERT_NE(bundle, nullptr);
  auto prefab = bundle->LoadAsset<Prefab>("Hud");
  ASSERT_NE(prefab, nullptr);
  GameObject* copy = Instantiate(prefab->root());
  GameObject* health = copy->FindChild("Top/Health");
  GameObject* mana = copy->FindChild("Top/Mana");
  ASSERT_TRUE(health && mana);
  auto* rect = dynamic_cast<RectTransform*>(health->transform());
  ASSERT_NE(rect, nullptr);
  // The rect given at the place of use is laid over the nested one: sizeDelta keeps Bar's 10 x 20
  // because only anchoredPosition is named there.
  EXPECT_EQ(rect->sizeDelta(), (Vector2{10, 20})) << "the nested prefab's own placement stays";
  EXPECT_EQ(rect->anchoredPosition(), (Vector2{5, 6}));
  EXPECT_FALSE(mana->activeSelf());
  auto* outer = copy->GetComponent<Gadget>();
  EXPECT_EQ(outer->target.Get(), copy->FindChild("Top/Health/Fill"));
  EXPECT_EQ(outer->list[0].Get(), mana);
  // Both bars come from one file, so a reference shared between them would show up here as a
  // "Fill" under the wrong parent.
  for (GameObject* bar : {health, mana}) {
    auto* inner = bar->GetComponent<Gadget>();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->count, 4);
    EXPECT_EQ(inner->target.Get(), bar->FindChild("Fill")) << "each copy's references point into itself";
  }
  EXPECT_EQ(bundle->LoadAsset<Prefab>("Loop"), nullptr) << "a prefab nesting itself does not recurse";

  struct Case {
    std::string text, error;
  };
  // A nested prefab brings its own children and its own kind of transform. The place that uses it
  // may therefore give no children, and no "transform" where the prefab has a rect.
  const std::vector<Case> cases = {
      {R"({"children": [{"prefab": {"package": "ui/hud", "asset": "Nope"}}]})",
       "ui/panel.json: /children/0/prefab: no prefab \"Nope\" in package \"ui/hud\""},
      {R"({"children": [{"prefab": "Bar"}]})", "ui/panel.json: /children/0/prefab: expected an asset"},
      {R"({"children": [{"prefab": {"package": "ui/hud", "asset": "Bar"}, "children": []}]})",
       "ui/panel.json: /children/0/children: unknown key for a nested prefab"},
      {R"({"children": [{"prefab": {"package": "ui/hud", "asset": "Bar"}, "transform": {}}]})",
       "ui/panel.json: /children/0/transform: the prefab has a rect"},
  };
  // The resolver stands in for the lookup among loaded packages. It holds its own reference to the
  // bundle and can ignore the wanted type, because these cases only ask for prefabs. Null means
  // there is no such asset.
  auto resolver = [bundle](const std::string& package, const std::string& asset, const std::type_info&) {
    return package == "ui/hud" ? bundle->Find(asset, AssetBundle::FitsType<Prefab>()) : nullptr;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto result = PrefabReader(engine().resources().components(), resolver).Parse(c.text, "ui/panel.json");
    EXPECT_EQ(result.root, nullptr);
    bool found = false;
    for (auto& e : result.errors) found = found || e.find(c.error) != std::string::npos;
    EXPECT_TRUE(found) << (result.errors.empty() ? "no error" : result.errors.front());
  }
}

TEST_F(PrefabTest, ChildrenOfARectWithAnEdgePivotStayInsideItInTheTemplateAndEveryCopy) {
  // A bar along the top, a button in its top-right corner (pivot on that corner) and the
  // button's label stretched over it: the label covers the button exactly.
  Write("AssetBundle/ui/bar/package.json", R"({"assets": [{"name": "Bar", "kind": "prefab", "file": "Bar.json"}]})");
  // The button is 216 x 120 and sits 48 in from the top and right edges of a 1080 wide bar. The
  // label's anchors span the button and its sizeDelta is 0, so it must have exactly the button's
  // size. The edge pivots matter, because a child placed from the pivot instead of the parent's
  // rect would be shifted.
  Write("AssetBundle/ui/bar/Bar.json", R"({
    "name": "Bar", "rect": {"sizeDelta": [1080, 1920]},
    "children": [{"name": "Top", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                          "sizeDelta": [0, 300]},
      "children": [{"name": "Button", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                               "anchoredPosition": [-48, -48], "sizeDelta": [216, 120]},
        "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                      "components": [{"type": "Text", "text": "暂停"}]}]}]}]})");
  auto bundle = AssetBundle::LoadFromFile(Package("ui/bar"));
  ASSERT_NE(bundle, nullptr);
  auto prefab = bundle->LoadAsset<Prefab>("Bar");
  ASSERT_NE(prefab, nullptr);
  // The asserts leave only this lambda, so the calls after a failed one still run.
  auto expectLabelOnButton = [](GameObject* root) {
    ASSERT_NE(root, nullptr);
    auto* buttonRect = dynamic_cast<RectTransform*>(root->transform()->Find("Top/Button"));
    ASSERT_NE(buttonRect, nullptr);
    auto* labelRect = dynamic_cast<RectTransform*>(buttonRect->Find("Label"));
    ASSERT_NE(labelRect, nullptr);
    EXPECT_EQ(labelRect->worldRect(), buttonRect->worldRect());
  };
  // The same check runs on the template, on a copy, on that copy after it is moved, and on a copy
  // of the moved copy, so placement has to survive each of these steps.
  expectLabelOnButton(prefab->root());
  GameObject* copy = Instantiate(prefab->root(), nullptr);
  expectLabelOnButton(copy);
  copy->transform()->SetPosition({540, 960, 0});
  expectLabelOnButton(copy);
  expectLabelOnButton(Instantiate(copy, nullptr));
}

// Each level adds an object and an array, which makes 400000 nested brackets. Code that goes one
// call deeper per level would run out of stack on this text, so the limit has to take effect
// before the nesting is followed that far.
TEST_F(PrefabTest, ANestingTooDeepIsAnErrorNotAStackOverflow) {
  std::string text;
  const int depth = 200000;
  for (int i = 0; i < depth; ++i) text += R"({"children": [)";
  text += "{}";
  for (int i = 0; i < depth; ++i) text += "]}";
  auto result = Read(text);
  EXPECT_EQ(result.root, nullptr);
  ASSERT_FALSE(result.errors.empty());
  // The message points to the root and not to the deep node, whose pointer would be very long.
  EXPECT_EQ(result.errors.front(), "ui/panel.json: /: nested deeper than 256 levels");
}

}  // namespace
