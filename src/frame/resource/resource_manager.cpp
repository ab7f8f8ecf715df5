/*
 * Loads images, sheets, sounds and animations by id and leaves it to the keys to hold them. An
 * immediate binding and an asynchronous task both end in bind, which loads the resource and stores
 * it in the key's set. The constructor fills the sheet and sound tables from the index, and a
 * sheet or sound absent from them loads nothing. Asynchronous tasks advance only while updateFrame
 * is called.
 */
#include "frame/resource/resource_manager.h"

#include "core/json.h"
#include "core/log.h"
#include "engine/animation/animation_library.h"
#include "engine/audio/audio.h"
#include "engine/graphics/pictures.h"
#include "engine/runtime/director.h"
#include "engine/runtime/file_source.h"

namespace frame {
namespace {

constexpr std::string_view kIndexFile = "resources.json";

}  // namespace

ResourceManager::ResourceManager(engine::Director& director) : _director(director) {
    director.pictures().loadIndex(kIndexFile);
    const auto index = core::JsonReader::parse(director.files().read(kIndexFile).value_or(""));
    for (const auto& [id, sheet] : index["sheets"].members(engine::kMostResourceEntries))
        _sheetTextures.emplace(id, sheet["texture"].textOr());
    for (const auto& [id, sound] : index["audios"].members(engine::kMostResourceEntries))
        _sounds.emplace(id, Sound{sound["music"].booleanOr(false)});
}

ResourceManager::~ResourceManager() {
    core::logLine("ResourceManager finallized");
}

void ResourceManager::bindKeyToResource(std::string_view id, ResourceKey& key, ResType type) {
    bind(type, id, key._bound);
}

void ResourceManager::loadResourceAsync(const ResourceConfig& config, std::function<void()> onFinished,
                                        ResourceKey& key) {
    // The task holds the key's set weakly, so releasing the key lets go of its resources even
    // while the list is still loading.
    auto loader = [this, key = std::weak_ptr(key._bound)](ResType type, const std::string& id) { bind(type, id, key); };
    _asyncTasks.push_back(std::make_shared<ResourceAsyncLoadTask>(config, std::move(loader), std::move(onFinished)));
}

void ResourceManager::cancelAllAsyncLoadTasks() {
    for (const auto& task : _asyncTasks) task->cancelTask();
}

void ResourceManager::updateFrame(float) {
    // A handler may start and cancel tasks.
    for (const auto& task : std::vector(_asyncTasks)) task->update();
    // Finished tasks go only after the walk, and one that a handler added during it gets its first
    // update in the next frame.
    std::erase_if(_asyncTasks, [](const auto& task) { return task->hasTaskFinished(); });
}

ResourceConfig ResourceManager::getAudioResourceConfig() const {
    ResourceConfig config;
    for (const auto& [id, sound] : _sounds) config.audios.push_back(id);
    return config;
}

bool ResourceManager::isAudioLoaded(std::string_view id) const {
    const auto found = _sounds.find(id);
    return found != _sounds.end() && !found->second.loaded.expired();
}

void ResourceManager::bind(ResType type, std::string_view id, const std::weak_ptr<ResourceKey::Bindings>& key) {
    const auto bindings = key.lock();
    if (!bindings) return;
    // A null result isn't inserted, so a failed lookup leaves the key unchanged.
    if (Resource resource = load(type, id)) bindings->insert(std::move(resource));
}

Resource ResourceManager::load(ResType type, std::string_view id) {
    switch (type) {
        case ResType::IMAGE: return loadImage(id);
        case ResType::PLIST: return loadPlist(id);
        case ResType::AUDIO: return loadAudio(id);
        case ResType::SPINE: return _director.animations().find(id);
    }
    return nullptr;
}

Resource ResourceManager::loadImage(std::string_view id) {
    const auto texture = _director.pictures().frame(id).texture;
    if (texture) _director.pictures().preload(*texture);
    return texture;
}

Resource ResourceManager::loadPlist(std::string_view id) {
    const auto found = _sheetTextures.find(id);
    // A sheet is held through its texture: the index gives the texture's name, which loads like
    // any image.
    return found == _sheetTextures.end() ? nullptr : loadImage(found->second);
}

Resource ResourceManager::loadAudio(std::string_view id) {
    const auto found = _sounds.find(id);
    if (found == _sounds.end()) return nullptr;
    auto& [file, sound] = *found;
    if (Resource loaded = sound.loaded.lock()) return loaded;

    // The last owner of the hold unloads the effect as it lets go. Music gets an empty hold, so
    // isAudioLoaded is true for it too while a key has it.
    auto hold = std::make_shared<core::Subscription>();
    if (!sound.isMusic) {  // Music is streamed.
        engine::Audio& audio = _director.audio();
        audio.preloadEffect(file);
        *hold = core::Subscription([&audio, file = file] { audio.unloadEffect(file); });
    }
    // Kept weakly, since a strong pointer here would keep the effect loaded for as long as the
    // manager lives.
    sound.loaded = hold;
    return hold;
}

}  // namespace frame
