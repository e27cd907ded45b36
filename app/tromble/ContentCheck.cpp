#include "ContentCheck.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/anim/AnimationClip.h"
#include "engine/content/Assets.h"
#include "engine/content/ProjectSettings.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/SpriteSheet.h"
#include "game/progress/LevelDefinitions.h"

namespace fs = std::filesystem;

namespace tromble::app {
namespace {

/// Where the list of levels that have no scene yet lives.
constexpr const char* kUnbuiltLevelsFile = "settings/unbuilt-levels.json";

class ContentChecker {
public:
    explicit ContentChecker(fs::path root) : m_root(std::move(root)) {}

    std::vector<engine::ContentFault> Run() {
        engine::ContentFaults::SetSink([this](const engine::ContentFault& fault) { Add(fault); });
        const engine::Subscription logLines = engine::Log::Subscribe(
            [this](engine::LogLevel level, const std::string& message) {
                if (level >= engine::LogLevel::Error) Add({m_currentFile, "", WithoutFileName(message)});
            });
        for (const fs::path& file : FilesUnder("scenes", ".json")) CheckScene(file);
        for (const fs::path& file : FilesUnder("templates", ".json")) CheckTemplate(file);
        for (const fs::path& file : FilesUnder("resources", ".json")) CheckResource(file);
        for (const fs::path& file : FilesUnder("clips", ".json"))
            CheckAsset(file, [](const std::string& path) {
                return engine::Assets::Load<engine::AnimationClip>(path) != nullptr;
            });
        for (const fs::path& file : FilesUnder("physics", ".json"))
            CheckAsset(file, [](const std::string& path) {
                return engine::Assets::Load<engine::PhysicMaterial>(path) != nullptr;
            });
        for (const fs::path& file : FilesUnder("demos", ".txt")) CheckDemo(file);
        CheckLevelTable();
        engine::ContentFaults::SetSink(nullptr);
        return std::move(m_faults);
    }

private:
    void Add(engine::ContentFault fault) {
        // The loader names a template by its asset path; the lines name files.
        if (fs::path(fault.file).extension().empty()) fault.file += ".json";
        // A template placed in a scene is read with the scene and again on its own: one line each.
        if (m_seen.insert(fault.Line()).second) m_faults.push_back(std::move(fault));
    }

    /// A loader's own line without the file name it starts with (the fault line names the file).
    std::string WithoutFileName(const std::string& message) const {
        for (const std::string& name : {(m_root / m_currentFile).string(), m_currentFile})
            if (message.starts_with(name + ": ")) return message.substr(name.size() + 2);
        return message;
    }

    std::vector<fs::path> FilesUnder(const char* folder, const char* extension) const {
        std::vector<fs::path> files;
        std::error_code error;
        if (!fs::is_directory(m_root / folder, error)) return files;
        for (const auto& entry : fs::recursive_directory_iterator(m_root / folder, error))
            if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    }
    /// "templates/goal/LevelGoal.json", as the loader names files in its lines.
    std::string Relative(const fs::path& file) const { return fs::relative(file, m_root).generic_string(); }
    /// The asset path: the relative file name without its extension.
    std::string AssetPath(const fs::path& file) const {
        const std::string relative = Relative(file);
        return relative.substr(0, relative.size() - file.extension().string().size());
    }

    /// The parsed file, or discarded JSON (with the parse fault recorded).
    engine::Json Parse(const fs::path& file) {
        m_currentFile = Relative(file);
        const auto text = engine::Assets::ReadText(file.string());
        return text ? engine::SceneLoader::Parse(*text, m_currentFile) : engine::Json(engine::Json::value_t::discarded);
    }

    void CheckScene(const fs::path& file) {
        const engine::Json scene = Parse(file);
        if (scene.is_discarded()) return;
        engine::World world;
        engine::SceneLoader::CheckScene(world, scene, m_currentFile);
    }

    void CheckTemplate(const fs::path& file) {
        const engine::Json document = Parse(file);
        if (document.is_discarded()) return;
        if (!document.is_object() || !document.contains("object") || !document["object"].is_object()) {
            Add({m_currentFile, "", "a template file needs an \"object\" description"});
            return;
        }
        engine::World world;
        engine::SceneLoader::CheckTemplate(world, document["object"], m_currentFile);
    }

    /// Resources are templates ({"object": ...}) or sprite sheets ({"texture": ...}).
    void CheckResource(const fs::path& file) {
        const engine::Json document = Parse(file);
        if (document.is_discarded()) return;
        if (document.is_object() && document.contains("texture")) {
            CheckAsset(file, [](const std::string& path) {
                return engine::Assets::Load<engine::SpriteSheet>(path) != nullptr;
            });
            return;
        }
        CheckTemplate(file);
    }

    /// Loads the asset; a failure that its loader did not explain gets a line of its own.
    template <class Load>
    void CheckAsset(const fs::path& file, Load load) {
        m_currentFile = Relative(file);
        const std::size_t before = m_faults.size();
        if (!load(AssetPath(file)) && m_faults.size() == before) Add({m_currentFile, "", "could not be loaded"});
    }

    void CheckDemo(const fs::path& file) {
        m_currentFile = Relative(file);
        std::vector<std::string> errors;
        engine::ScriptedInput::LoadFile(file, errors);
        for (const std::string& error : errors) Add({m_currentFile, "", error});
    }

    /// Every level of the table has a scene or is listed as not yet built; the list names only
    /// levels of the table that have no scene.
    void CheckLevelTable() {
        m_currentFile = kUnbuiltLevelsFile;
        std::set<std::string> unbuilt;
        if (const auto listFile = engine::Assets::Resolve("settings/unbuilt-levels", {".json"})) {
            const auto text = engine::Assets::ReadText(*listFile);
            const engine::Json list = text ? engine::SceneLoader::Parse(*text, m_currentFile) : engine::Json();
            const engine::Json* names = list.is_object() && list.contains("notYetBuilt") ? &list["notYetBuilt"]
                                                                                         : nullptr;
            if (!names || !names->is_array()) {
                Add({m_currentFile, "notYetBuilt", "expected a list of level scene names"});
            } else {
                for (const engine::Json& name : *names) {
                    if (name.is_string()) unbuilt.insert(name.get<std::string>());
                    else Add({m_currentFile, "notYetBuilt", "expected a scene name, got " + name.dump()});
                }
            }
        }
        const LevelDefinitionsMap& levels = LevelDefinitions::LevelDefinitionsDict();
        for (const LevelDefinition* level : LevelDefinitions::GetAllLevelsAsList()) {
            // Only the checked folder counts: a scene found elsewhere on the search path is not its own.
            const bool built = fs::exists(m_root / "scenes" / (level->Scene + ".json"));
            const bool listed = unbuilt.contains(level->Scene);
            if (!built && !listed)
                Add({"scenes/" + level->Scene + ".json", "",
                     "level " + level->Scene + " of the level table has no scene and is not listed in " +
                         kUnbuiltLevelsFile});
            if (built && listed)
                Add({m_currentFile, "notYetBuilt", level->Scene + " has a scene now: take it off the list"});
        }
        for (const std::string& name : unbuilt)
            if (!levels.Find(name))
                Add({m_currentFile, "notYetBuilt", "'" + name + "' is not a level of the level table"});
    }

    fs::path m_root;
    std::string m_currentFile;
    std::vector<engine::ContentFault> m_faults;
    std::set<std::string> m_seen;
};

}  // namespace

std::vector<engine::ContentFault> CheckContent(const std::string& root) { return ContentChecker(root).Run(); }

int RunContentCheck() {
    engine::Log::SetPrintToStderr(false);
    engine::ProjectSettings::Load();  // layer names, which scenes use
    // $TROMBLE_CONTENT_DIR's first folder when it is set (a wrong one is an error, not a
    // reason to check another), else the first content root that exists.
    const auto& roots = engine::Assets::Roots();
    const char* chosen = std::getenv("TROMBLE_CONTENT_DIR");
    const auto found = chosen && *chosen ? roots.begin()
                                         : std::find_if(roots.begin(), roots.end(),
                                                        [](const std::string& dir) { return fs::is_directory(dir); });
    if (found == roots.end() || !fs::is_directory(*found)) {
        std::fprintf(stderr, "tromble: no content folder to check (%s)\n",
                     found == roots.end() ? "none found" : found->c_str());
        return 1;
    }
    const std::string root = *found;
    const std::vector<engine::ContentFault> faults = CheckContent(root);
    for (const engine::ContentFault& fault : faults) std::printf("%s\n", fault.Line().c_str());
    std::fprintf(stderr, "tromble: content check of %s: %zu fault%s\n", root.c_str(), faults.size(),
                 faults.size() == 1 ? "" : "s");
    return faults.empty() ? 0 : 1;
}

}  // namespace tromble::app
