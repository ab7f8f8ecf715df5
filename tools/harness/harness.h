#pragma once

#include <memory>
#include <typeinfo>

#include "app/game.h"
#include "core/type_name.h"
#include "frame/constants/layer_tag.h"
#include "harness/failure.h"
#include "harness/game_log.h"
#include "harness/node_search.h"
#include "harness/options.h"
#include "platform/http/scripted_http.h"

namespace engine {
class Director;
class Input;
class Scene;
}  // namespace engine

namespace harness {

/// The whole game without a window, on virtual time and in a data folder of its own, for tests and tools.
///
///     harness::Harness game;
///     game.http().reply("p.php", R"({"time": 1800000000})");
///     game.tapText(res::text::Claim);
///     EXPECT_TRUE(game.waitFor<GiftPopup>().isShown());
///
/// Several can live at once. Nodes belong to the one that was used last.
class Harness {
public:
    static constexpr double kPatience = 10;

    /// Launches the game and puts its first scene on stage. No request has been answered yet.
    explicit Harness(Options options = {});
    ~Harness();

    // The game. A relaunch or a restart replaces all of these but the first three.

    platform::ScriptedHttp& http() const;
    core::ManualClock& clock() const;
    /// Of several games, the newest gets all lines.
    GameLog& log() const;
    frame::Host& host() const;
    app::Game& game() const;
    frame::Services& frame() const;
    engine::Director& director() const;
    engine::Input& input() const;
    engine::Scene& scene() const;
    /// Counts relaunches since the last restart, from 1.
    int launchCount() const;
    void activate() const;

    // Time.

    /// Runs frames of 1/60 s: callbacks, then a tick. In the background only the clock moves.
    void step(int frames = 1);
    /// Called at the end of each frame from now on, until it is replaced; nothing may step the game inside it.
    void watchFrames(std::function<void()> afterFrame);
    void run(double seconds);
    /// False when `done` has not come true within that much game time.
    bool runUntil(const std::function<bool()>& done, double seconds = kPatience);
    /// Runs until a node of this type is on stage, or throws.
    template <class T>
    T& waitFor(double seconds = kPatience) {
        if (!runUntil([this] { return find<T>() != nullptr; }, seconds)) {
            fail("waited in vain for ", core::className(typeid(T)));
        }
        return *find<T>();
    }
    template <class T>
    void waitUntilGone(double seconds = kPatience) {
        if (!runUntil([this] { return find<T>() == nullptr; }, seconds)) {
            fail("still on stage: ", core::className(typeid(T)));
        }
    }

    // What is on stage; see node_search.h, which also searches below any other node.

    template <class T>
    T* find(const Filter<T>& filter = {}) const {
        return harness::find<T>(root(), filter);
    }
    template <class T>
    std::vector<T*> findAll(const Filter<T>& filter = {}) const {
        return harness::findAll<T>(root(), filter);
    }
    engine::Node* findTag(frame::LayerTag tag) const;
    engine::Label* findLabel(std::string_view text) const;
    /// By the key of its text.
    engine::Label* findText(std::string_view key) const;
    engine::Sprite* findPicture(std::string_view picture) const;
    std::vector<std::string> shownTexts() const;

    // The player. Places are screen points. Each of these runs the frames that it takes, and one more.

    void tap(engine::Vec2 place);
    /// Taps the middle of the node, whatever lies over it.
    void tap(const engine::Node& node);
    /// These throw when there is nothing of the kind in view.
    void tapText(std::string_view key);
    void tapPicture(std::string_view picture);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.2);
    void type(std::string_view text);
    void back();

    // The device.

    void enterBackground();
    void enterForeground();
    /// Leaves the game in the background for a while, and comes back.
    void stayAway(core::Seconds time);
    /// Quits as the player would, and starts a new process on the same data folder. `prepare` is called in between.
    void restart(const std::function<void(frame::Host&)>& prepare = {});

    /// Draws and finishes a frame as the window does after each frame's ticks, so that the graphics driver lets go of
    /// the pictures deleted since the last one; without Options::render there is nothing to draw. As in the window, a
    /// picture that is not on the card yet is left out.
    void draw();
    /// The frame with every picture that it shows, decoded now if need be. Needs Options::render.
    engine::Image screenshot();
    void saveScreenshot(const std::string& path);

private:
    struct Parts;
    struct Process;

    void start(const std::function<void(frame::Host&)>& prepare);
    void stepOnce();
    void checkErrors();
    engine::Node& root() const;
    [[noreturn]] void fail(std::string_view problem, std::string_view subject = {}) const;

    std::unique_ptr<Parts> _parts;
};

}  // namespace harness
