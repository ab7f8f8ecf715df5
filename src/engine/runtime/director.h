#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/current.h"
#include "core/subscription.h"
#include "engine/graphics/pictures.h"
#include "engine/scene/layer.h"

namespace engine {

class ActionRunner;
class AnimationLibrary;
class Audio;
class AudioDevice;
class Diagnostics;
class Events;
class FileSource;
class Fonts;
class Input;
class Pictures;
class Renderer;
class Scheduler;
class Shaders;
struct Image;

inline constexpr int kTicksPerSecond = 60;
inline constexpr float kTickSeconds = 1.F / kTicksPerSecond;

/// What a director works with; all of it must outlive the director.
struct DirectorSetup {
    const FileSource& files;
    /// The screen in points.
    Size visibleSize{};
    /// Without one nothing is rasterised and no picture is decoded.
    Renderer* renderer = nullptr;
    /// Without one the game is silent.
    AudioDevice* audioDevice = nullptr;
};

/// Runs one scene at a time in fixed ticks, and owns the engine's services. It has no clock of its own: a `Window`
/// ticks it in real time, a test as fast as it likes.
///
/// Nodes belong to the current director: the one that was last made, activated, ticked, drawn or given input.
class Director {
public:
    explicit Director(const DirectorSetup& setup);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    void activate() const { _current.activate(); }

    /// The scene takes over at the start of a tick once its pictures are on the card (see bringPictures), meanwhile
    /// the old one runs on. Then the old one exits, and it enters.
    template <class T>
    T& replaceScene(std::unique_ptr<T> scene) {
        T& next = *scene;
        setNextScene(std::move(scene));
        return next;
    }
    template <class T = Scene, class... Args>
    T& replaceScene(Args&&... args) {
        return replaceScene(std::make_unique<T>(std::forward<Args>(args)...));
    }
    Scene* runningScene() const { return _scene.get(); }
    /// Whether a scene waits to take over.
    bool isChangingScene() const { return _nextScene != nullptr; }
    /// Destroys all scenes and removed nodes now, before the services that they use go. Only between ticks.
    void clearScenes();

    /// One step: a change of scene, actions, scheduled callbacks and updates, then the end of removed nodes.
    void tick();
    /// As many ticks as cover that much game time.
    void advance(double seconds);
    std::int64_t tickCount() const { return _tickCount; }

    /// Brings to the card the pictures that drawing `node` as it stands would decode and upload all in one frame: a few
    /// at a time are decoded on the side, and a tick uploads one whose pixels are ready. `arrived` is called from a
    /// tick once all are there, or at once when none is missing, as always without a renderer. It is not called once
    /// the subscription has ended.
    core::Subscription bringPictures(Node& node, std::function<void()> arrived);

    /// Builds the frame's draw list, and gives it to the renderer if there is one. Nothing is decoded for it: a picture
    /// that is not on the card yet is left out, and brought there aside over the next ticks.
    const DrawList& draw();
    /// Draws the frame with every picture that it shows, decoded now if need be, and reads it back; empty without a
    /// renderer. For tools and tests, which read the screen.
    Image screenshot();

    Size visibleSize() const { return _visibleSize; }

    const FileSource& files() const { return _files; }
    AnimationLibrary& animations() const;
    Audio& audio() const;
    Diagnostics& diagnostics() const;
    Events& events() const;
    Fonts& fonts() const;
    Input& input() const;
    Pictures& pictures() const;
    Scheduler& scheduler() const;
    Shaders& shaders() const;

private:
    friend class Node;
    struct Services;

    ActionRunner& actions() const;
    struct Arrival;

    void setNextScene(std::unique_ptr<Scene> scene);
    void switchScene();
    void uploadArrivals();
    const DrawList& buildDrawList();
    void dismiss(std::unique_ptr<Node> node);
    void destroyRemovedNodes();

    core::Current<Director> _current{*this};
    const FileSource& _files;
    Renderer* _renderer;
    Size _visibleSize;
    std::int64_t _tickCount = 0;
    std::unique_ptr<Services> _services;
    std::map<int, Arrival> _arrivals;
    int _lastArrival = 0;
    std::unique_ptr<Scene> _scene;
    std::unique_ptr<Scene> _nextScene;
    core::Subscription _nextScenePictures;
    bool _isNextScenePictured = false;
    /// Pictures that a draw found missing, which no scene or popup waits for.
    std::vector<Pictures::Coming> _strays;
    std::vector<std::unique_ptr<Node>> _removed;
};

/// The current director.
Director& director();

}  // namespace engine
