/*
 * Builds live object trees from JSON descriptions of scenes and templates. A scene's document is
 * parsed or taken from the last one read, its settings go to registered handlers, and TreeBuilder
 * then works in two phases: Build creates objects and components and collects ids, and Finish
 * reads the component fields and activates the roots. The split lets a field refer to an object
 * described later, and keeps objects from awaking before their fields are read. A template
 * instance is built from the template's own root first, then the instance's description is applied
 * over it.
 */
#include "engine/content/SceneLoader.h"

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/content/JsonFastReader.h"
#include "engine/content/Prefab.h"
#include "engine/content/TemplatePrefetch.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

using IdMap = std::unordered_map<std::string, GameObject*>;

/// Deeper object trees or template chains are content errors: they are skipped, not followed
/// until the stack runs out.
constexpr int kMaxObjectDepth = 64;
// Counts the templates open at once: with 16 in the chain, the next one is refused.
constexpr std::size_t kMaxTemplateDepth = 16;

/// Counts one level of nesting for as long as it lives.
class DepthCount {
public:
    // Pre-increment yields the counter itself, so the reference binds to the caller's variable.
    // The destructor then takes the level back on every return path of Build, the early ones
    // included.
    explicit DepthCount(int& depth) : m_depth(++depth) {}
    ~DepthCount() { --m_depth; }
    // A copy would take the same level back twice.
    DepthCount(const DepthCount&) = delete;
    DepthCount& operator=(const DepthCount&) = delete;

private:
    int& m_depth;
};

// Lists the templates in the order they were entered, ending with the one just met: files A and B
// with `last` A give "A -> B -> A".
std::string Chain(const std::vector<std::string>& files, const std::string& last) {
    std::string chain;
    for (const std::string& file : files) chain += file + " -> ";
    return chain + last;
}

// Created on first use, so handlers may be registered during static initialisation.
std::map<std::string, SceneLoader::SettingsHandler>& SettingsHandlers() {
    static std::map<std::string, SceneLoader::SettingsHandler> handlers;
    return handlers;
}

// The pointer leads into the object itself and is good only while that document is neither changed
// nor destroyed. Null means the key is absent; a key holding JSON null still gives a pointer.
const Json* Member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

/// One build: the objects of a scene or of one instantiation, with their pending field reads.
class TreeBuilder {
public:
    TreeBuilder(World& world, std::string file) : m_world(world), m_file(std::move(file)) {}

    /// Builds the object described by `desc` (and its subtree) under `parent`, held inactive
    /// if it is a root of this build. Returns null when the description is unusable.
    GameObject* Build(const Json& desc, Transform* parent, const std::shared_ptr<IdMap>& scope,
                      const std::string& file) {
        // The context comes before the type check so that even an unusable description is reported
        // with a file and a name.
        ReadContext context = MakeContext(file, scope, DescribedName(desc));
        if (!desc.is_object()) {
            context.Error("an object description must be a JSON object");
            return nullptr;
        }
        // Template roots are built through Build as well, so an instance uses two levels: one for
        // its own description and one for the template's root.
        const DepthCount depth(m_depth);
        if (m_depth > kMaxObjectDepth) {
            context.Error("objects are nested more than " + std::to_string(kMaxObjectDepth) +
                          " levels deep; the object is skipped");
            return nullptr;
        }
        GameObject* object = nullptr;
        const Json* templatePath = Member(desc, "template");
        if (templatePath) {
            // The template's root has gone through a whole Build of its own by the time this
            // returns, with its description applied and its component reads queued. The instance's
            // description comes later and so has the last word.
            object = BuildFromTemplate(*templatePath, parent, context);
            if (!object) return nullptr;
        } else {
            object = m_world.CreateGameObject(context.objectName, false);
            if (parent) object->transform().SetParent(parent, false);
        }
        // Objects are active unless the file says otherwise; under the held-back root this only
        // sets the flag, so nothing awakes before Finish.
        if (parent) object->SetActive(true);
        // The root must be listed before its description is applied, because SetActiveFlag looks
        // here to tell a root from a child. For a template instance the inner Build has already
        // listed the object, hence the IsRoot test against a second entry.
        if (!parent && !IsRoot(object)) m_roots.emplace_back(object, true);
        // Ids are recorded before the children are built; the inner ids of a template instance are
        // complete by now, so Register can copy them.
        if (const Json* id = Member(desc, "id")) Register(*id, object, scope, context);
        ApplyDescription(*object, desc, scope, context,
                         templatePath ? Described::TemplateInstance : Described::PlainObject);
        return object;
    }

    /// Reads every pending field, then activates the roots in order (unless only checking).
    void Finish(bool activate = true) {
        // Entries run in the order they were queued. A template's entry for a component comes
        // before the instance's override of the same component, so the override is read second. By
        // now every object of the build exists, so ids of objects described later can be found.
        for (PendingRead& pending : m_pending) {
            Component* component = pending.component.Get();
            if (!component) continue;
            // Each read gets back the file and id scope it was queued with, so a template's fields
            // look up ids among the template's own objects and errors name the template's file.
            ReadContext context = MakeContext(pending.file, pending.scope, component->name());
            if (const TypeInfo* type = TypeRegistry::Instance().TypeOf(*component); type && type->readFields) {
                context.componentType = type->name;
                type->readFields(*component, *pending.entry, context);
            }
        }
        // The entries point into documents, so they are dropped before activation lets game code
        // run.
        m_pending.clear();
        if (!activate) return;
        for (auto& [object, active] : m_roots) {
            if (Ref<GameObject>(object)) object->SetActive(active);
        }
    }

    const std::vector<std::pair<GameObject*, bool>>& Roots() const { return m_roots; }

private:
    // A component field read put off until Finish. The shared scope keeps the id map alive for the
    // raw pointer that MakeContext places in the context.
    struct PendingRead {
        Ref<Component> component;
        // Not a copy: a scene's document must stay unchanged until Finish, while templates are
        // held by m_keepAlive.
        const Json* entry;  // the component's entry in the scene document or a cached template
        std::shared_ptr<IdMap> scope;
        std::string file;
    };

    // Without a name, the last part of the template path serves: "characters/Guard" gives "Guard".
    // When there is no slash, npos + 1 wraps to 0 and the whole path is used.
    static std::string DescribedName(const Json& desc) {
        if (desc.is_object()) {
            if (const Json* name = Member(desc, "name"); name && name->is_string()) return name->get<std::string>();
            if (const Json* path = Member(desc, "template"); path && path->is_string()) {
                const std::string text = path->get<std::string>();
                return text.substr(text.find_last_of('/') + 1);
            }
        }
        return "GameObject";
    }

    ReadContext MakeContext(const std::string& file, const std::shared_ptr<IdMap>& scope, const std::string& name) {
        ReadContext context;
        context.file = file;
        context.objectName = name;
        context.ids = scope.get();
        return context;
    }

    void Register(const Json& id, GameObject* object, const std::shared_ptr<IdMap>& scope, ReadContext& context) {
        if (!id.is_string() || id.get<std::string>().empty()) {
            context.Error("\"id\" must be a non-empty string");
            return;
        }
        const std::string key = id.get<std::string>();
        // emplace leaves an existing entry alone, so the first object with an id keeps it and the
        // later one is only reported.
        if (!scope->emplace(key, object).second) context.Error("duplicate id '" + key + "'");
        // Objects inside a template instance are reachable from outside as "instance/inner".
        if (auto inner = m_templateScopes.find(object); inner != m_templateScopes.end()) {
            // Longer paths come about level by level: if the template's scope already holds
            // "arm/hand", an instance with the id "hero" adds "hero/arm/hand". An instance without
            // an id adds nothing, and its inner objects stay out of reach by id.
            for (const auto& [innerId, innerObject] : *inner->second) scope->emplace(key + "/" + innerId, innerObject);
        }
    }

    GameObject* BuildFromTemplate(const Json& pathValue, Transform* parent, ReadContext& context) {
        if (!pathValue.is_string()) {
            context.Error("\"template\" must be a content path");
            return nullptr;
        }
        const std::string path = pathValue.get<std::string>();
        // Loading comes before the cycle test, because the chain is compared by the path stored in
        // the loaded template.
        auto prefab = Assets::TryLoad<Prefab>(path);
        if (!prefab) {
            context.Error("template '" + path + "' could not be loaded");
            return nullptr;
        }
        // The chain holds only templates entered through this function. When the build itself
        // starts at template A, which uses B, which uses A again, the cycle is noticed on the
        // second arrival at B, as "B -> A -> B".
        if (std::find(m_templateChain.begin(), m_templateChain.end(), prefab->path) != m_templateChain.end()) {
            context.Error("template cycle " + Chain(m_templateChain, prefab->path) + "; the object is skipped");
            return nullptr;
        }
        if (m_templateChain.size() >= kMaxTemplateDepth) {
            context.Error("templates nest more than " + std::to_string(kMaxTemplateDepth) + " deep (" +
                          Chain(m_templateChain, prefab->path) + "); the object is skipped");
            return nullptr;
        }
        // Queued reads point into the template's document, so it must live until Finish even if
        // nothing else holds it.
        m_keepAlive.push_back(prefab);
        // Every instance gets a fresh scope, so two copies of one template can use the same inner
        // ids without a clash.
        auto templateScope = std::make_shared<IdMap>();
        // The path stays in the chain while the whole subtree is built, so a template placed among
        // its own children is caught as well.
        m_templateChain.push_back(prefab->path);
        GameObject* object = Build(prefab->root, parent, templateScope, prefab->path);
        m_templateChain.pop_back();
        if (object) m_templateScopes[object] = templateScope;
        return object;
    }

    /// What a description is applied to: a plain object, a template instance's root, or a child
    /// of an instance reached by an override entry (whose "path" names the child).
    enum class Described { PlainObject, TemplateInstance, OverriddenChild };

    /// The components of a template instance or of an overridden child override those of the
    /// same type that the template gave it.
    void ApplyDescription(GameObject& object, const Json& desc, const std::shared_ptr<IdMap>& scope,
                          ReadContext& context, Described described) {
        const bool partOfTemplate = described != Described::PlainObject;
        // Keys come in sorted order, not file order: "children" and "components" are applied
        // before "overrides", so an override can also reach a child added by the same description.
        for (auto it = desc.begin(); it != desc.end(); ++it) {
            const std::string& key = it.key();
            const Json& value = it.value();
            context.fieldName = key;
            // Build has dealt with both keys. In an override entry they are passed over without a
            // message.
            if (key == "id" || key == "template") continue;
            if (key == "path" && described == Described::OverriddenChild) continue;
            if (key == "name") {
                std::string name;
                if (FieldCodec<std::string>::Read(value, name, context)) object.SetName(name);
            } else if (key == "tag") {
                std::string tag;
                if (FieldCodec<std::string>::Read(value, tag, context)) object.SetTag(tag);
            } else if (key == "layer") {
                ApplyLayer(object, value, context);
            } else if (key == "active") {
                bool active = true;
                if (FieldCodec<bool>::Read(value, active, context)) SetActiveFlag(object, active);
            } else if (key == "position") {
                Vec3 position(0.0f);
                if (FieldCodec<Vec3>::Read(value, position, context)) object.transform().SetLocalPosition(position);
            } else if (key == "rotation") {
                Quat rotation = IdentityQuat();
                if (FieldCodec<Quat>::Read(value, rotation, context)) object.transform().SetLocalRotation(rotation);
            } else if (key == "scale") {
                Vec3 scale(1.0f);
                if (FieldCodec<Vec3>::Read(value, scale, context)) object.transform().SetLocalScale(scale);
            } else if (key == "components") {
                // Without this, messages about components would name "components" as the field.
                context.fieldName.clear();
                ApplyComponents(object, value, scope, context, partOfTemplate);
            } else if (key == "children") {
                if (!value.is_array()) {
                    context.Error("\"children\" must be an array");
                    continue;
                }
                // Children share the id scope of the description they are written in, so those
                // added to a template instance belong to the outer file, not to the template.
                for (const Json& child : value) Build(child, &object.transform(), scope, context.file);
            } else if (key == "overrides") {
                ApplyOverrides(object, value, scope, context);
            } else {
                context.Error("unknown object key");
            }
        }
        context.fieldName.clear();
    }

    bool IsRoot(const GameObject* object) const {
        for (const auto& root : m_roots)
            if (root.first == object) return true;
        return false;
    }

    // An "active" value for a root is only noted in m_roots; setting it at once could awake the
    // object before its fields are read. A child can take the flag directly, since its root is
    // still held inactive.
    void SetActiveFlag(GameObject& object, bool active) {
        for (auto& root : m_roots) {
            if (root.first == &object) {
                root.second = active;  // roots stay inactive until Finish
                return;
            }
        }
        object.SetActive(active);
    }

    // A layer may be given by name or by number. A negative answer from NameToLayer means the name
    // is unknown, and the object keeps the layer it had.
    static void ApplyLayer(GameObject& object, const Json& value, ReadContext& context) {
        if (value.is_string()) {
            const int layer = Layers::NameToLayer(value.get<std::string>());
            if (layer < 0) {
                context.Error("unknown layer \"" + value.get<std::string>() + "\"");
                return;
            }
            object.SetLayer(layer);
            return;
        }
        int layer = 0;
        if (FieldCodec<int>::Read(value, layer, context)) object.SetLayer(layer);
    }

    void ApplyComponents(GameObject& object, const Json& list, const std::shared_ptr<IdMap>& scope,
                         ReadContext& context, bool partOfTemplate) {
        if (!list.is_array()) {
            context.Error("\"components\" must be an array");
            return;
        }
        // Each of the template's own components is overridden by the first entry of its type;
        // every other entry adds a component.
        std::vector<bool> overridden(partOfTemplate ? object.components().size() : 0, false);
        for (const Json& desc : list) {
            const Json* typeName = desc.is_object() ? Member(desc, "type") : nullptr;
            if (!typeName || !typeName->is_string()) {
                context.Error("a component needs a \"type\" name");
                continue;
            }
            const std::string name = typeName->get<std::string>();
            const TypeInfo* type = TypeRegistry::Instance().Find(name);
            if (!type) {
                context.Error("unknown component type '" + name + "'");
                continue;
            }
            // On a template instance a type the template already has is overridden, not added.
            Component* component = nullptr;
            // Entries are matched in order. If the template has two components of a type and the
            // list has three entries for it, the first two override them one after the other and
            // the third adds a new component.
            for (std::size_t i = 0; i < overridden.size(); ++i) {
                Component* existing = object.components()[i].get();
                if (!overridden[i] && TypeRegistry::Instance().TypeOf(*existing) == type) {
                    overridden[i] = true;
                    component = existing;
                    break;
                }
            }
            if (!component) {
                // Checked only when a component has to be made, so a type without a factory can
                // still be overridden where the template already has it.
                if (!type->factory) {
                    context.Error("component type '" + name + "' cannot be created from content");
                    continue;
                }
                component = object.AddComponentInstance(type->factory());
            }
            // "enabled" is applied at once, ahead of the queued fields and of activation.
            if (const Json* enabledValue = Member(desc, "enabled")) {
                bool enabled = true;
                if (FieldCodec<bool>::Read(*enabledValue, enabled, context)) component->SetEnabled(enabled);
            }
            // The address of the entry inside the list is kept, which is why the loop runs over
            // references and not copies.
            m_pending.push_back({Ref<Component>(component), &desc, scope, context.file});
        }
    }

    void ApplyOverrides(GameObject& object, const Json& list, const std::shared_ptr<IdMap>& scope,
                        ReadContext& context) {
        if (!list.is_array()) {
            context.Error("\"overrides\" must be an array");
            return;
        }
        for (const Json& entry : list) {
            const Json* path = entry.is_object() ? Member(entry, "path") : nullptr;
            if (!path || !path->is_string()) {
                context.Error("an override needs a \"path\" to a child");
                continue;
            }
            Transform* target = object.transform().Find(path->get<std::string>());
            if (!target) {
                context.Error("override path '" + path->get<std::string>() + "' names no child");
                continue;
            }
            // A context of its own makes messages name the child instead of the instance; the file
            // and scope stay those of the description holding the override.
            ReadContext inner = MakeContext(context.file, scope, target->name());
            // An override entry takes the same keys as an object, so it can add children or carry
            // "overrides" of its own.
            ApplyDescription(target->gameObject(), entry, scope, inner, Described::OverriddenChild);
        }
    }

    World& m_world;
    std::string m_file;
    std::vector<std::pair<GameObject*, bool>> m_roots;
    std::vector<PendingRead> m_pending;
    // Templates used by this build, held for as long as the builder lives.
    std::vector<std::shared_ptr<Prefab>> m_keepAlive;
    // The id scope of each template instance, by its root object, for Register to copy from. When
    // a template's root is itself an instance, the outer template's scope replaces the inner one.
    std::unordered_map<GameObject*, std::shared_ptr<IdMap>> m_templateScopes;
    std::vector<std::string> m_templateChain;  // the templates being built, outermost first
    int m_depth = 0;
};

// Take hands over a document parsed ahead of time, if there is one for this file; otherwise it is
// read and parsed here. A discarded value stands for failure, which differs from a file holding
// JSON null.
Json ReadTemplateDocument(const std::string& file, const std::string& assetPath) {
    if (auto prefetched = TemplatePrefetch::Shared().Take(file)) return std::move(*prefetched);
    const auto text = Assets::ReadText(file);
    return text ? SceneLoader::Parse(*text, assetPath) : Json(Json::value_t::discarded);
}

std::shared_ptr<Prefab> LoadPrefab(const std::string& file, const std::string& assetPath) {
    Json document = ReadTemplateDocument(file, assetPath);
    // The failure was logged where the text was parsed, so only the null is passed on.
    if (document.is_discarded()) return nullptr;
    const auto root = document.find("object");  // end() when the document is no object
    if (root == document.end() || !root->is_object()) {
        Log::Error(assetPath + ": a template file needs an \"object\" description");
        return nullptr;
    }
    auto prefab = std::make_shared<Prefab>();
    prefab->path = assetPath;
    // The document is local to this call, so the description can be moved out of it instead of
    // copied.
    prefab->root = std::move(*root);
    return prefab;
}

/// The document of the scene file read last, with the file's size and modification time when it
/// was read. A scene loaded again (a level retried) is built from it without reading and parsing
/// the file again, unless the file changed; reading another scene replaces it, so at most one
/// document is kept.
struct LastSceneDocument {
    std::string file;
    struct stat written {};
    Json document;

    // Size and modification time must both match, the time down to the nanosecond, so two quick
    // saves of equal length can still be told apart.
    bool Holds(const std::string& path, const struct stat& now) const {
        return path == file && now.st_size == written.st_size && now.st_mtim.tv_sec == written.st_mtim.tv_sec &&
               now.st_mtim.tv_nsec == written.st_mtim.tv_nsec;
    }
};

LastSceneDocument& LastScene() {
    static LastSceneDocument last;
    return last;
}

/// The scene file's document, read and parsed unless it is the one read last; null on failure
/// (logged).
const Json* SceneDocument(const std::string& file, const std::string& contentPath) {
    LastSceneDocument& last = LastScene();
    struct stat now {};
    // The file is examined before it is read. If it changes in between, the older time is stored
    // with the newer text, and the next load sees a difference and reads again.
    if (::stat(file.c_str(), &now) == 0 && last.Holds(file, now)) return &last.document;
    const auto text = Assets::ReadText(file);
    if (!text) return nullptr;
    TemplatePrefetch::Shared().Start(*text);  // its templates are parsed while the scene is
    Json document = SceneLoader::Parse(*text, contentPath);
    if (document.is_discarded()) return nullptr;
    // Replaced only after a successful parse, so a failed load leaves the earlier document in
    // place. The pointer returned stays good until another scene document is stored here.
    last = {file, now, std::move(document)};
    return &last.document;
}

// Its initialiser runs at static initialisation and registers the template loader; the value
// itself is not read.
[[maybe_unused]] const bool g_prefabLoader = [] {
    Assets::RegisterLoader<Prefab>({".json"}, LoadPrefab);
    return true;
}();

}  // namespace

void SceneLoader::Install(World& world) { world.SetSceneLoader(&SceneLoader::LoadScene); }

bool SceneLoader::LoadScene(World& world, const std::string& sceneName) {
    const std::string path = "scenes/" + sceneName;
    const auto file = Assets::Resolve(path, {".json"});
    if (!file) {
        Log::Error("Scene '" + sceneName + "' not found (looked for " + path + ".json in the content folders)");
        return false;
    }
    const Json* scene = SceneDocument(*file, path + ".json");
    const bool built = scene && BuildScene(world, *scene, path + ".json");
    // Runs on failure as well, and only after the build, because templates loaded during the build
    // take their documents from the prefetch.
    TemplatePrefetch::Shared().Finish();
    return built;
}

Json SceneLoader::Parse(const std::string& text, const std::string& file) {
    // An empty answer here does not yet mean bad text: the general parser gets the same text and
    // either reads it or supplies the error to log.
    if (auto document = JsonFastReader::Read(text)) return std::move(*document);
    try {
        // parse_error derives from Json::exception, so its handler has to come first to report the
        // byte.
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        Log::Error(file + ": malformed JSON at byte " + std::to_string(error.byte) + ": " + error.what());
    } catch (const Json::exception& error) {
        // A number beyond the double range ("1e400") is an out_of_range, not a parse_error.
        Log::Error(file + ": unreadable JSON: " + error.what());
    }
    return Json(Json::value_t::discarded);
}

bool SceneLoader::BuildScene(World& world, const Json& scene, const std::string& file) {
    return ReadScene(world, scene, file, true);
}

bool SceneLoader::CheckScene(World& world, const Json& scene, const std::string& file) {
    return ReadScene(world, scene, file, false);
}

// Creates the objects and reads their fields as a real build does, so the same errors come out,
// but leaves the root inactive.
void SceneLoader::CheckTemplate(World& world, const Json& root, const std::string& file) {
    TreeBuilder builder(world, file);
    builder.Build(root, nullptr, std::make_shared<IdMap>(), file);
    builder.Finish(false);
}

// The result is false only when the scene is not an object. Other content errors are logged, the
// parts concerned are skipped and the answer is still true. `activate` reaches only the last step,
// so settings handlers run during a check too.
bool SceneLoader::ReadScene(World& world, const Json& scene, const std::string& file, bool activate) {
    ReadContext context;
    context.file = file;
    if (!scene.is_object()) {
        context.Error("a scene file must be a JSON object");
        return false;
    }
    // Settings are handled before the objects are built, so they are in place when the first
    // object awakes.
    if (const Json* settings = Member(scene, "settings")) {
        if (!settings->is_object()) {
            context.Error("\"settings\" must be an object");
        } else {
            for (auto it = settings->begin(); it != settings->end(); ++it) {
                auto handler = SettingsHandlers().find(it.key());
                context.fieldName = it.key();
                if (handler == SettingsHandlers().end()) {
                    context.Error("unknown scene setting");
                    continue;
                }
                handler->second(it.value(), context);
            }
            context.fieldName.clear();
        }
    }
    TreeBuilder builder(world, file);
    // One scope serves all top-level objects, so a field in one tree can refer to an id in
    // another.
    auto scope = std::make_shared<IdMap>();
    if (const Json* objects = Member(scene, "objects")) {
        if (!objects->is_array()) {
            context.Error("\"objects\" must be an array");
        } else {
            // A null from Build is ignored: one unusable object does not stop the others.
            for (const Json& desc : *objects) builder.Build(desc, nullptr, scope, file);
        }
    }
    for (auto it = scene.begin(); it != scene.end(); ++it)
        if (it.key() != "objects" && it.key() != "settings") context.Error("unknown scene key '" + it.key() + "'");
    // A single Finish for the whole scene: no root awakes until the fields of all of them have
    // been read.
    builder.Finish(activate);
    return true;
}

void SceneLoader::RegisterSettings(const std::string& key, SettingsHandler handler) {
    SettingsHandlers()[key] = std::move(handler);
}

GameObject* BuildObjectTree(World& world, const Json& description, const std::string& file, Transform* parent,
                            const Vec3* position, const Quat* rotation) {
    TreeBuilder builder(world, file);
    // Built without a parent even when one is given, because only a root is held back until
    // Finish. Directly under an active parent the object could awake before its fields are read.
    GameObject* object = builder.Build(description, nullptr, std::make_shared<IdMap>(), file);
    if (!object) return nullptr;
    // The pose is set after the parent. The world position and rotation would otherwise be taken
    // as local values and shift with the parent. With neither given, the template's local pose
    // stands.
    if (parent) object->transform().SetParent(parent, false);
    if (position) object->transform().SetPosition(*position);
    if (rotation) object->transform().SetRotation(*rotation);
    builder.Finish();
    return object;
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    return BuildObjectTree(World::Get(), prefab.root, prefab.path, parent, nullptr, nullptr);
}

GameObject* Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation, Transform* parent) {
    return BuildObjectTree(World::Get(), prefab.root, prefab.path, parent, &position, &rotation);
}

}  // namespace engine
