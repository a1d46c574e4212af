/*
 * Turns prefab JSON into a detached object tree in two passes, because a reference may name an
 * object that is built later in the file. TreeBuilder walks the nodes depth first, creating
 * objects and components, setting plain fields and assets at once and noting where those fields
 * came from. Once the tree stands it goes through the notes again and points references at their
 * targets. In both passes the component's Reflect drives a JsonFieldReader, which looks up the
 * declared fields in the JSON. Errors gather in one shared list instead of stopping the read, and
 * a single one means the caller gets no tree.
 */
#include "engine/assets/PrefabReader.h"


#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonPointer.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace engine {

using nlohmann::json;

namespace {

using json_pointer::Child;

// The errors of one read, each prefixed with the file name.
struct Errors {
  std::string file;
  std::vector<std::string> list;
  void Add(const std::string& pointer, const std::string& message) {
    list.push_back(json_pointer::Message(file, pointer, message));
  }
};

// Collects the field names a component declares.
class FieldNames : public FieldVisitor {
 public:
  // The overloads below ignore the values they are handed, so running Reflect with this visitor
  // leaves the component unchanged.
  std::set<std::string> names;
  void Field(const char* n, bool&) override { names.insert(n); }
  void Field(const char* n, int&) override { names.insert(n); }
  void Field(const char* n, float&) override { names.insert(n); }
  void Field(const char* n, std::string&) override { names.insert(n); }
  void Field(const char* n, Vector2&) override { names.insert(n); }
  void Field(const char* n, Vector3&) override { names.insert(n); }
  void Field(const char* n, Color&) override { names.insert(n); }
  void Field(const char* n, std::vector<Vector2>&) override { names.insert(n); }
  void Field(const char* n, std::vector<std::string>&) override { names.insert(n); }
  void Field(const char* n, Rect&) override { names.insert(n); }
  void AssetList(const char* n, size_t, const std::function<void(size_t)>&,
                 const std::function<std::shared_ptr<Asset>(size_t)>&,
                 const std::function<void(size_t, std::shared_ptr<Asset>)>&, const std::type_info&) override {
    // The callbacks are not called, so the list keeps its size.
    names.insert(n);
  }
  void Reference(const char* n, HandleBase&, const ReferenceKind&) override { names.insert(n); }
  void AssetField(const char* n, std::shared_ptr<Asset>&, const std::type_info&) override { names.insert(n); }
  void ReferenceList(const char* n, size_t, const std::function<void(size_t)>&,
                     const std::function<HandleBase&(size_t)>&, const ReferenceKind&) override {
    names.insert(n);
  }
  void RecordList(const char* n, size_t, const std::function<void(size_t)>&,
                  const std::function<void(size_t, FieldVisitor&)>&) override {
    // Only the list's own name is taken here. The names inside a record are gathered by a separate
    // FieldNames in JsonFieldReader::RecordList.
    names.insert(n);
  }
};

using json_pointer::ReadNumbers;

// Reads the fields of one component from its JSON object. The value pass sets plain
// fields and assets; the reference pass, run once the tree exists, sets references.
class JsonFieldReader : public FieldVisitor {
 public:
  // A component reflects all its fields in both passes; calls that belong to the other pass do
  // nothing.
  enum class Pass { Values, References };
  JsonFieldReader(const json& object, std::string pointer, Errors& errors, Pass pass, const AssetResolver& resolver,
                  GameObject* root)
      : object_(object), pointer_(std::move(pointer)), errors_(errors), pass_(pass), resolver_(resolver), root_(root) {}

  void Field(const char* n, bool& v) override {
    if (const json* j = Value(n)) {
      // There is no conversion: 0, 1 or "true" is an error.
      if (j->is_boolean())
        v = j->get<bool>();
      else
        Wrong(n, "a boolean");
    }
  }
  void Field(const char* n, int& v) override {
    const json* j = Value(n);
    if (!j) return;
    bool fits = false;
    // Unsigned numbers are compared as unsigned first. Read as int64_t, 18446744073709551615 would
    // turn into -1 and seem to fit. A number with a fraction part, even 1.0, is neither kind and
    // is refused.
    if (j->is_number_unsigned())
      fits = j->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    else if (j->is_number_integer())
      fits = j->get<int64_t>() >= std::numeric_limits<int>::min() && j->get<int64_t>() <= std::numeric_limits<int>::max();
    if (fits)
      v = static_cast<int>(j->get<int64_t>());
    else
      Wrong(n, "an integer");
  }
  void Field(const char* n, float& v) override {
    if (const json* j = Value(n))
      if (!json_pointer::ReadFloat(*j, v)) Wrong(n, "a number");
  }
  void Field(const char* n, std::string& v) override {
    if (const json* j = Value(n)) {
      if (j->is_string())
        v = j->get<std::string>();
      else
        Wrong(n, "a string");
    }
  }
  void Field(const char* n, Vector2& v) override {
    static const char* const keys[] = {"x", "y"};
    // Values are read into a local array first, so a malformed value leaves the field as it was.
    float f[2] = {0, 0};
    if (const json* j = Value(n)) {
      if (ReadNumbers(*j, keys, 2, 2, f))
        v = {f[0], f[1]};
      else
        Wrong(n, "[x, y] or {\"x\", \"y\"}");
    }
  }
  void Field(const char* n, Vector3& v) override {
    static const char* const keys[] = {"x", "y", "z"};
    float f[3] = {0, 0, 0};
    if (const json* j = Value(n)) {
      // The bounds 2 and 3 make z optional; the array starts at 0 for that case.
      if (ReadNumbers(*j, keys, 2, 3, f))
        v = {f[0], f[1], f[2]};
      else
        Wrong(n, "[x, y, z] or {\"x\", \"y\", \"z\"}");
    }
  }
  void Field(const char* n, Color& v) override {
    static const char* const keys[] = {"r", "g", "b", "a"};
    const json* j = Value(n);
    if (!j) return;
    // Alpha starts at 1, so [1, 0, 0] gives an opaque red.
    float f[4] = {1, 1, 1, 1};
    if (j->is_string()) {
      if (!Color::TryParseHex(j->get<std::string>(), v)) Wrong(n, "a colour \"#rrggbb\" or \"#rrggbbaa\"");
    } else if (j->is_array() && ReadNumbers(*j, keys, 3, 4, f)) {
      v = {f[0], f[1], f[2], f[3]};
    } else {
      Wrong(n, "a colour \"#rrggbb\" or [r, g, b, a]");
    }
  }
  void Field(const char* n, std::vector<Vector2>& v) override {
    static const char* const keys[] = {"x", "y"};
    const json* j = Value(n);
    if (!j) return;
    if (!j->is_array()) return Wrong(n, "an array of [x, y]");
    // The list is built aside and moved in whole. The first bad element ends the read with its
    // index in the pointer, for example /components/0/points/3, and the field keeps its old
    // contents.
    std::vector<Vector2> out;
    for (size_t i = 0; i < j->size(); ++i) {
      float f[2] = {0, 0};
      if (!ReadNumbers((*j)[i], keys, 2, 2, f)) {
        errors_.Add(Child(Child(pointer_, n), i), "expected [x, y] or {\"x\", \"y\"}");
        return;
      }
      out.push_back({f[0], f[1]});
    }
    v = std::move(out);
  }
  void Field(const char* n, std::vector<std::string>& v) override {
    const json* j = Value(n);
    if (!j) return;
    if (!j->is_array()) return Wrong(n, "an array of strings");
    std::vector<std::string> out;
    for (size_t i = 0; i < j->size(); ++i) {
      if (!(*j)[i].is_string()) {
        errors_.Add(Child(Child(pointer_, n), i), "expected a string");
        return;
      }
      out.push_back((*j)[i].get<std::string>());
    }
    // An empty array is valid and clears the list, whereas a missing field leaves it alone.
    v = std::move(out);
  }
  void Field(const char* n, Rect& v) override {
    static const char* const keys[] = {"x", "y", "width", "height"};
    float f[4] = {0, 0, 0, 0};
    if (const json* j = Value(n)) {
      if (ReadNumbers(*j, keys, 4, 4, f))
        v = {f[0], f[1], f[2], f[3]};
      else
        Wrong(n, "[x, y, width, height] or {\"x\", \"y\", \"width\", \"height\"}");
    }
  }
  void AssetField(const char* n, std::shared_ptr<Asset>& v, const std::type_info& type) override {
    const json* j = Value(n);
    if (!j) return;
    // An explicit null clears the field, which differs from leaving the field out: then the
    // component's own default stays.
    if (j->is_null()) {
      v = nullptr;
      return;
    }
    if (std::shared_ptr<Asset> found = ResolveAsset(*j, Child(pointer_, n), type)) v = std::move(found);
  }
  void AssetList(const char* n, size_t, const std::function<void(size_t)>& resize,
                 const std::function<std::shared_ptr<Asset>(size_t)>&,
                 const std::function<void(size_t, std::shared_ptr<Asset>)>& set, const std::type_info& type) override {
    const json* j = Value(n);
    if (!j) return;
    if (!j->is_array()) return Wrong(n, "an array of assets");
    // Sized before the loop so that each index has a slot to be set. A failed element does not end
    // the loop, so one read reports all the missing assets of the list.
    resize(j->size());
    for (size_t i = 0; i < j->size(); ++i)
      if (!(*j)[i].is_null()) set(i, ResolveAsset((*j)[i], Child(Child(pointer_, n), i), type));
  }
  void Reference(const char* n, HandleBase& h, const ReferenceKind& type) override {
    // Does nothing in the value pass, when the target may not have been created yet.
    if (const json* j = Value(n, Pass::References)) ResolveReference(*j, Child(pointer_, n), h, type);
  }
  void ReferenceList(const char* n, size_t, const std::function<void(size_t)>& resize,
                     const std::function<HandleBase&(size_t)>& at, const ReferenceKind& type) override {
    const json* j = Value(n, Pass::References);
    if (!j) return;
    if (!j->is_array()) {
      Wrong(n, "an array of references");
      return;
    }
    // The list gets its final size before at(i) hands out the first handle, since growing it later
    // could move handles already in use.
    resize(j->size());
    for (size_t i = 0; i < j->size(); ++i) ResolveReference((*j)[i], Child(Child(pointer_, n), i), at(i), type);
  }
  // Each element is an object of the record's fields, read by a reader of its own in both
  // passes; the value pass sizes the list and reports unknown fields.
  void RecordList(const char* n, size_t size, const std::function<void(size_t)>& resize,
                  const std::function<void(size_t, FieldVisitor&)>& visit) override {
    // Looks the field up directly instead of through Value(), because records can hold plain
    // fields and references alike and must be visited in both passes.
    auto it = object_.find(n);
    if (it == object_.end()) return;
    const json& j = *it;
    if (!j.is_array()) {
      // Shape errors are reported in the value pass only; otherwise the second pass would list
      // them twice.
      if (pass_ == Pass::Values) Wrong(n, "an array of records");
      return;
    }
    if (pass_ == Pass::Values) {
      resize(j.size());
      // The size passed in was taken before the resize. In the reference pass it is already the
      // current one, and the loop stays within both it and the JSON array.
      size = j.size();
    }
    for (size_t i = 0; i < j.size() && i < size; ++i) {
      const std::string at = Child(Child(pointer_, n), i);
      if (!j[i].is_object()) {
        if (pass_ == Pass::Values) errors_.Add(at, "expected an object of fields");
        continue;
      }
      if (pass_ == Pass::Values) {
        // The names are collected per record, since visit(i, ...) decides which fields element i
        // declares.
        FieldNames names;
        visit(i, names);
        for (auto& [key, value] : j[i].items())
          if (!names.names.count(key)) errors_.Add(Child(at, key), "unknown field");
      }
      // The nested reader shares the error list, pass and root but has its own pointer, so an
      // error deep in a record still names its full place. Records need no entry in TreeBuilder's
      // read_ list: the component's second Reflect leads back here.
      JsonFieldReader reader(j[i], at, errors_, pass_, resolver_, root_);
      visit(i, reader);
    }
  }

 private:
  // The asset an {"package", "asset"} object names, or the built-in resource a
  // {"resource"} object names; null (and an error) otherwise.
  std::shared_ptr<Asset> ResolveAsset(const json& j, const std::string& at, const std::type_info& type) {
    // Only an object whose single key is "resource" takes this branch. With any further key it
    // falls through to the package form and is refused there.
    if (auto resource = j.is_object() && j.size() == 1 ? j.find("resource") : j.end(); resource != j.end()) {
      Resources* resources = Resources::Current();
      // A path that is not a string becomes empty and ends in the same error as an unknown
      // resource.
      std::string path = resource->is_string() ? resource->get<std::string>() : std::string();
      std::shared_ptr<Asset> found = resources && !path.empty() ? resources->LoadForField(path, type) : nullptr;
      if (!found) errors_.Add(at, "no built-in resource \"" + path + "\" of this field's type");
      return found;
    }
    auto package = j.is_object() ? j.find("package") : j.end();
    auto asset = j.is_object() ? j.find("asset") : j.end();
    // Two keys in total with both names found leaves no room for an extra key.
    if (!j.is_object() || j.size() != 2 || package == j.end() || !package->is_string() || asset == j.end() ||
        !asset->is_string()) {
      errors_.Add(at, "expected an asset {\"package\", \"asset\"} or {\"resource\"}");
      return nullptr;
    }
    std::string p = package->get<std::string>(), a = asset->get<std::string>();
    // Without a resolver every package asset counts as not found; calling an empty std::function
    // would throw.
    std::shared_ptr<Asset> found = resolver_ ? resolver_(p, a, type) : nullptr;
    if (!found) errors_.Add(at, "no asset \"" + a + "\" in package \"" + p + "\"");
    return found;
  }

  // The JSON value of a field when this pass reads fields of its kind: plain values and
  // assets in the value pass, references once the tree exists.
  const json* Value(const char* n, Pass readIn = Pass::Values) {
    // Null tells the caller to leave the field alone, either because this pass does not handle its
    // kind or because the file does not mention it.
    if (pass_ != readIn) return nullptr;
    auto it = object_.find(n);
    return it == object_.end() ? nullptr : &*it;
  }
  void Wrong(const char* n, const std::string& expected) { errors_.Add(Child(pointer_, n), "expected " + expected); }


  // Reached only in the reference pass, where root_ is set. On an error the handle is left as it
  // was.
  void ResolveReference(const json& j, const std::string& at, HandleBase& h, const ReferenceKind& kind) {
    if (j.is_null()) {
      h.Reset(nullptr);
      return;
    }
    auto path = j.is_object() ? j.find("path") : j.end();
    auto comp = j.is_object() ? j.find("component") : j.end();
    // Counts the recognised keys, so that {"path", "component"} has 2 of 2 while {"path", "index"}
    // has 1 of 2 and is refused.
    size_t keys = (path != j.end()) + (comp != j.end());
    if (path == j.end() || !path->is_string() || (comp != j.end() && !comp->is_string()) || keys != j.size()) {
      errors_.Add(at, "expected a reference {\"path\"(, \"component\")}");
      return;
    }
    std::string p = path->get<std::string>();
    // Paths start at the root of the whole prefab, not at the object that holds the reference.
    GameObject* target = (p.empty() || p == ".") ? root_ : root_->FindChild(p);
    if (!target) {
      errors_.Add(at, "no object at path \"" + p + "\"");
      return;
    }
    if (comp == j.end()) {
      if (kind.type == typeid(GameObject))
        h.Reset(target);
      else
        errors_.Add(at, "the field takes a component: add \"component\"");
      return;
    }
    std::string name = comp->get<std::string>();
    for (auto& c : target->components()) {
      // The first component with this type name decides. If it does not fit the field the search
      // ends with an error, even if another of the same name follows.
      if (name != c->TypeName()) continue;
      if (kind.fits(c.get()))
        h.Reset(c.get());
      else
        errors_.Add(at, "a " + name + " does not fit this field");
      return;
    }
    errors_.Add(at, "no component " + name + " on the object at path \"" + p + "\"");
  }

  // The reader only borrows the JSON, the error list and the resolver, so it must not outlive the
  // Reflect call it is made for.
  const json& object_;
  std::string pointer_;
  Errors& errors_;
  Pass pass_;
  const AssetResolver& resolver_;
  // Null in the value pass, which looks up no paths.
  GameObject* root_;
};

// A component and the JSON its fields come from, kept for the reference pass.
struct ReadComponent {
  // A raw pointer into the tree being built; the component has to stay in place until the
  // reference pass has visited it.
  Component* component;
  // Points into the caller's document, which must not change or go away before Build returns.
  const json* object;
  std::string pointer;
};

// Builds one tree from one document. Call Build once per builder: read_ is not cleared, so a
// second call would visit components of the earlier tree again.
class TreeBuilder {
 public:
  TreeBuilder(const ComponentRegistry& registry, const AssetResolver& resolver, Errors& errors)
      : registry_(registry), resolver_(resolver), errors_(errors) {}

  std::unique_ptr<GameObject> Build(const json& node) {
    if (!node.is_object()) {
      errors_.Add("", "expected an object node");
      return nullptr;
    }
    auto root = Scene::CreateDetached(Text(node, "name", "", "GameObject"));
    // The empty pointer stands for the document's root; the levels below append to it, as in
    // /children/2/name.
    Fill(*root, node, "", 0);
    // Components inside a nested prefab's copy are not in this list, apart from its root's
    // transform when the node places it. Their references are already set by the copy.
    for (auto& rc : read_) {
      JsonFieldReader reader(*rc.object, rc.pointer, errors_, JsonFieldReader::Pass::References, resolver_, root.get());
      rc.component->Reflect(reader);
    }
    return root;
  }

 private:
  // Far deeper than any authored layout; bounds the recursion on hostile files.
  static constexpr int kMaxDepth = 100;

  void Fill(GameObject& go, const json& node, const std::string& pointer, int depth) {
    static const std::set<std::string> known = {"name", "active", "layer", "tag",
                                                "transform", "rect", "components", "children"};
    // Reports misspelt keys, which the lookups below would otherwise pass over in silence.
    // "prefab" is not among the known ones, so the file's top node cannot itself be an include.
    for (auto& [key, value] : node.items())
      if (!known.count(key)) errors_.Add(Child(pointer, key), "unknown key");

    go.SetTag(Text(node, "tag", pointer, ""));
    if (auto it = node.find("active"); it != node.end()) {
      if (it->is_boolean())
        go.SetActive(it->get<bool>());
      else
        errors_.Add(Child(pointer, "active"), "expected a boolean");
    }
    if (auto it = node.find("layer"); it != node.end()) {
      // The upper bound is exclusive: 31 is accepted and 32 is an error.
      if (it->is_number_integer() && it->get<int64_t>() >= 0 && it->get<int64_t>() < 32)
        go.SetLayer(it->get<int>());
      else
        errors_.Add(Child(pointer, "layer"), "expected an integer 0 to 31");
    }

    auto transform = node.find("transform");
    auto rect = node.find("rect");
    // Reading goes on after this error, with the rect used and the transform ignored, so that
    // further mistakes are reported too.
    if (transform != node.end() && rect != node.end())
      errors_.Add(Child(pointer, "rect"), "a node has a transform or a rect, not both");
    if (rect != node.end()) {
      if (Component* rt = registry_.AddTo(go, "RectTransform")) {
        // A rect node is placed by its own fields alone. The plain transform it replaces
        // sat at the parent's pivot, which the new rect would otherwise keep as an offset
        // from its anchors: (pivot - 0.5) x the parent's size.
        if (auto* r = dynamic_cast<RectTransform*>(rt)) r->SetAnchoredPosition({});
        ReadFields(*rt, *rect, Child(pointer, "rect"), {});
      } else {
        errors_.Add(Child(pointer, "rect"), "unknown component type RectTransform");
      }
    } else if (transform != node.end()) {
      ReadFields(*go.transform(), *transform, Child(pointer, "transform"), {});
    }

    if (const json* list = Array(node, "components", pointer))
      for (size_t i = 0; i < list->size(); ++i) ReadComponentNode(go, (*list)[i], Child(Child(pointer, "components"), i));
    if (const json* list = Array(node, "children", pointer)) {
      // The root has depth 0, so a node at depth 99 may have children, while one at depth 100 may
      // not. An empty "children" array is accepted at any depth.
      if (!list->empty() && depth >= kMaxDepth) {
        errors_.Add(Child(pointer, "children"), "nested too deeply (more than " + std::to_string(kMaxDepth) + " levels)");
        return;
      }
      for (size_t i = 0; i < list->size(); ++i) {
        const json& childNode = (*list)[i];
        std::string at = Child(Child(pointer, "children"), i);
        if (!childNode.is_object()) {
          errors_.Add(at, "expected an object node");
          // Only this child is skipped; its siblings are still read and checked.
          continue;
        }
        if (childNode.contains("prefab")) {
          Include(go, childNode, at);
          continue;
        }
        // The child is created under its parent before it is filled, so the tree grows from the
        // top down.
        Fill(*Scene::CreateDetached(Text(childNode, "name", at, "GameObject"), &go), childNode, at, depth + 1);
      }
    }
  }

  // A child made from another prefab, {"prefab": {"package", "asset"}, "name", "active",
  // "rect" | "transform"}: a copy of that prefab's tree (its own references point into the
  // copy), renamed, activated and placed as the node says. The outer prefab may reference
  // anything inside it by path.
  void Include(GameObject& parent, const json& node, const std::string& pointer) {
    // Layer, tag, components and children are not accepted here; they come with the copied tree.
    static const std::set<std::string> known = {"prefab", "name", "active", "transform", "rect"};
    for (auto& [key, value] : node.items())
      if (!known.count(key)) errors_.Add(Child(pointer, key), "unknown key for a nested prefab");
    // The const operator[] requires the key to exist. Fill calls this method only after finding
    // "prefab" in the node.
    const json& ref = node["prefab"];
    auto package = ref.is_object() ? ref.find("package") : ref.end();
    auto asset = ref.is_object() ? ref.find("asset") : ref.end();
    if (!ref.is_object() || ref.size() != 2 || package == ref.end() || !package->is_string() || asset == ref.end() ||
        !asset->is_string()) {
      errors_.Add(Child(pointer, "prefab"), "expected an asset {\"package\", \"asset\"}");
      return;
    }
    std::string p = package->get<std::string>(), a = asset->get<std::string>();
    // The cast turns an asset of another type into null, so it is reported like a missing prefab.
    auto prefab = std::dynamic_pointer_cast<Prefab>(resolver_ ? resolver_(p, a, typeid(Prefab)) : nullptr);
    GameObject* copy = prefab ? Scene::CopyDetached(prefab->root(), &parent) : nullptr;
    if (!copy) {
      errors_.Add(Child(pointer, "prefab"), "no prefab \"" + a + "\" in package \"" + p + "\"");
      return;
    }
    // Without a name in the node, or with one that is not a string, the copy keeps the name it has
    // in its own prefab.
    if (node.contains("name")) copy->SetName(Text(node, "name", pointer, copy->name()));
    if (auto it = node.find("active"); it != node.end()) {
      if (it->is_boolean())
        copy->SetActive(it->get<bool>());
      else
        errors_.Add(Child(pointer, "active"), "expected a boolean");
    }
    const char* placement = node.contains("rect") ? "rect" : node.contains("transform") ? "transform" : nullptr;
    if (placement) {
      // Placement only sets fields on the transform the copy already has and never swaps its kind.
      // A "transform" for a prefab whose root has a RectTransform is therefore an error.
      bool isRect = copy->transform()->TypeName() == std::string("RectTransform");
      if (isRect != (placement == std::string("rect")))
        errors_.Add(Child(pointer, placement), isRect ? "the prefab has a rect" : "the prefab has a plain transform");
      else
        ReadFields(*copy->transform(), node[placement], Child(pointer, placement), {});
    }
  }

  void ReadComponentNode(GameObject& go, const json& node, const std::string& pointer) {
    auto type = node.is_object() ? node.find("type") : node.end();
    if (type == node.end() || !type->is_string()) {
      errors_.Add(pointer, "expected a component {\"type\", fields...}");
      return;
    }
    std::string name = type->get<std::string>();
    // The component is attached before its fields are read, so they are set on the object in the
    // tree.
    Component* c = registry_.AddTo(go, name);
    if (!c) {
      errors_.Add(Child(pointer, "type"), "unknown component type " + name);
      return;
    }
    if (auto it = node.find("enabled"); it != node.end()) {
      if (it->is_boolean())
        c->SetEnabled(it->get<bool>());
      else
        errors_.Add(Child(pointer, "enabled"), "expected a boolean");
    }
    // These two keys are handled here and need not be declared by the component, so they are
    // exempt from the unknown field check.
    ReadFields(*c, node, pointer, {"type", "enabled"});
  }

  // Runs the value pass for one component and queues it for the reference pass. The transform,
  // rect and component nodes all come through here.
  void ReadFields(Component& c, const json& object, const std::string& pointer, const std::set<std::string>& reserved) {
    if (!object.is_object()) {
      errors_.Add(pointer, "expected an object of fields");
      return;
    }
    FieldNames names;
    // The reader asks only for declared fields and would never notice a stray key, so the declared
    // names are collected first and compared with the object's keys.
    c.Reflect(names);
    for (auto& [key, value] : object.items())
      if (!names.names.count(key) && !reserved.count(key)) errors_.Add(Child(pointer, key), "unknown field");
    JsonFieldReader reader(object, pointer, errors_, JsonFieldReader::Pass::Values, resolver_, nullptr);
    c.Reflect(reader);
    // Queued even when values were wrong, so that broken references show up in the same error
    // list.
    read_.push_back({&c, &object, pointer});
  }

  // A missing key quietly gives the fallback; a value that is not a string gives it too, but with
  // an error.
  std::string Text(const json& node, const char* key, const std::string& pointer, const std::string& fallback) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (it->is_string()) return it->get<std::string>();
    errors_.Add(Child(pointer, key), "expected a string");
    return fallback;
  }

  // Null means there is nothing to iterate, whether the key is missing or holds the wrong type;
  // only the latter is an error. An empty array is returned as it is.
  const json* Array(const json& node, const char* key, const std::string& pointer) {
    auto it = node.find(key);
    if (it == node.end()) return nullptr;
    if (it->is_array()) return &*it;
    errors_.Add(Child(pointer, key), "expected an array");
    return nullptr;
  }

  const ComponentRegistry& registry_;
  const AssetResolver& resolver_;
  Errors& errors_;
  std::vector<ReadComponent> read_;
};

}  // namespace

// Keeps no state between calls, so one reader can read many files.
PrefabReadResult PrefabReader::Read(const json& tree, const std::string& fileName) const {
  Errors errors{fileName, {}};
  TreeBuilder builder(registry_, resolver_, errors);
  auto root = builder.Build(tree);
  PrefabReadResult result;
  result.errors = std::move(errors.list);
  // All or nothing: with any error the half-built tree is destroyed at the end of this function
  // and the result's root stays null.
  if (result.errors.empty()) result.root = std::move(root);
  return result;
}

PrefabReadResult PrefabReader::Parse(const std::string& text, const std::string& fileName) const {
  json tree;
  // The depth is measured on the raw text, before a document is built from it.
  if (json_text::NestingDepth(text) > json_text::kMaxJsonDepth) {
    PrefabReadResult result;
    result.errors.push_back(fileName + ": /: nested deeper than " + std::to_string(json_text::kMaxJsonDepth) + " levels");
    return result;
  }
  try {
    tree = json::parse(text);
  } catch (const json::parse_error& e) {
    PrefabReadResult result;
    result.errors.push_back(fileName + ": /: not valid JSON (" + e.what() + ")");
    return result;
  }
  return Read(tree, fileName);
}

}  // namespace engine
