#pragma once

#include <map>

#include "frame/resource/resource_async_load_task.h"
#include "frame/resource/resource_key.h"
#include "frame/schedule/schedule_manager.h"

namespace engine {
class Director;
}

namespace frame {

/// Makes resource keys, and loads resources into them ahead of their use. A resource is loaded once however many keys
/// hold it. Keys must not outlive the manager.
class ResourceManager : public FrameUpdateModule {
public:
    /// Reads the resource index, "resources.json", along the search order.
    explicit ResourceManager(engine::Director& director);
    ~ResourceManager() override;

    ResourceKey createResourceKey() const { return {}; }

    /// Loads a resource now, textures decoded, and binds the key to it. Does nothing for a released key or unknown id.
    void bindKeyToResource(std::string_view id, ResourceKey& key, ResType type);
    void loadPlistResource(std::string_view id, ResourceKey& key) { bindKeyToResource(id, key, ResType::PLIST); }

    /// Loads a list over the coming frames, then calls `onFinished`, also when the key was released meanwhile.
    /// Guard the handler if its owner can die first.
    void loadResourceAsync(const ResourceConfig& config, std::function<void()> onFinished, ResourceKey& key);
    /// Their handlers are not called.
    void cancelAllAsyncLoadTasks();
    void updateFrame(float dt) override;

    /// Every sound of the game.
    ResourceConfig getAudioResourceConfig() const;
    /// Whether a key holds the sound.
    bool isAudioLoaded(std::string_view id) const;

private:
    struct Sound {
        bool isMusic = false;
        std::weak_ptr<const void> loaded;
    };

    void bind(ResType type, std::string_view id, const std::weak_ptr<ResourceKey::Bindings>& key);
    Resource load(ResType type, std::string_view id);
    Resource loadImage(std::string_view id);
    Resource loadPlist(std::string_view id);
    Resource loadAudio(std::string_view id);

    engine::Director& _director;
    std::map<std::string, std::string, std::less<>> _sheetTextures;
    std::map<std::string, Sound, std::less<>> _sounds;
    std::vector<std::shared_ptr<ResourceAsyncLoadTask>> _asyncTasks;
};

}  // namespace frame
