/*
 * Runs the game's scenes and owns the services they use. A requested scene waits until its missing
 * pictures are uploaded, a part in each tick, and then takes over at the start of a tick, before
 * actions and scheduled work run. Scenes and nodes that are let go are retired at once but
 * destroyed later, at the end of the tick. Drawing builds a list from the current scene and hands
 * it to the renderer, if there is one.
 */
#include "engine/runtime/director.h"

#include <algorithm>

#include "engine/actions/action_runner.h"
#include "engine/animation/animation_library.h"
#include "engine/audio/audio.h"
#include "engine/events/input.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/pictures.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/shader.h"
#include "engine/runtime/diagnostics.h"
#include "engine/runtime/scheduler.h"
#include "engine/runtime/timing.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

struct Director::Services {
    // Input receives a director whose `_services` is not set yet, so its constructor must not
    // reach for any service.
    Services(Director& director, const DirectorSetup& setup)
        : pictures(setup.files, diagnostics, setup.renderer),
          animations(setup.files, pictures, diagnostics),
          shaders(setup.files, diagnostics, setup.renderer),
          fonts(setup.files, diagnostics),
          audio(setup.files, diagnostics, setup.audioDevice),
          input(director) {}

    // Fields are built in this order and destroyed in reverse. Diagnostics comes first because the
    // services below hold on to it, and Pictures comes before the animations that take it.
    Diagnostics diagnostics;
    Pictures pictures;
    AnimationLibrary animations;
    Shaders shaders;
    Fonts fonts;
    Audio audio;
    Events events{diagnostics};
    Input input;
    Scheduler scheduler{diagnostics};
    ActionRunner actions{diagnostics};
    DrawList drawList;
};

Director::Director(const DirectorSetup& setup)
    : _files(setup.files),
      _renderer(setup.renderer),
      _visibleSize(setup.visibleSize),
      _services(std::make_unique<Services>(*this, setup)) {}

Director::~Director() {
    // Looked up first, because clearScenes makes this director the current one.
    const Director* previous = core::Current<Director>::find();
    clearScenes();
    if (previous) previous->activate();
}

// Pictures still to be uploaded, and what to call once none is left. The callback is taken out
// when it is called, so an entry that stays in the map does not fire again.
struct Director::Arrival {
    std::vector<Pictures::Coming> waiting;
    std::function<void()> arrived;
};

void Director::setNextScene(std::unique_ptr<Scene> scene) {
    // A scene that was still waiting is dropped without having been entered, so it gets no exit
    // either.
    dismiss(std::exchange(_nextScene, std::move(scene)));
    // Cleared before bringPictures, which calls back at once when nothing is missing; clearing it
    // afterwards would leave the scene waiting for good.
    _isNextScenePictured = false;
    // Ends the wait of the scene before, whose callback would otherwise mark the new one as ready.
    _nextScenePictures = {};
    if (_nextScene) _nextScenePictures = bringPictures(*_nextScene, [this] { _isNextScenePictured = true; });
}

// Finds the pictures a node needs by drawing it into a list that is not shown. The callback may
// run before this returns. Dropping the subscription cancels the wait, and it must not outlive the
// director.
core::Subscription Director::bringPictures(Node& node, std::function<void()> arrived) {
    DrawList list;
    if (_renderer) {
        // Pixels for each point: a picture area 1228 pixels wide for a visible width of 614 gives
        // 2.
        const float pixelScale = letterbox(_visibleSize, _renderer->surfaceSize()).width / _visibleSize.width;
        list.reset(_visibleSize, pixelScale, _renderer->textureSlots());
        // The visit starts below the parent, so the parent's transform has to be supplied.
        const Node* parent = node.parent();
        diagnostics().guard([&] { node.visit(list, {parent ? parent->worldTransform() : Transform{}}); });
    }
    std::vector<Pictures::Coming> waiting = pictures().missingFrom(list);
    if (waiting.empty()) {
        arrived();
        return {};
    }
    const int id = ++_lastArrival;
    _arrivals.emplace(id, Arrival{std::move(waiting), std::move(arrived)});
    return core::Subscription([this, id] { _arrivals.erase(id); });
}

// The arrivals go in turn, the first with anything left taking the tick. An arrival's callback may start or end others.
void Director::uploadArrivals() {
    const auto first = std::ranges::find_if(_arrivals, [](const auto& entry) { return !entry.second.waiting.empty(); });
    // Strays get their turn when no arrival is waiting for pictures.
    if (first != _arrivals.end()) {
        pictures().bringOn(first->second.waiting);
    } else if (!_strays.empty()) {
        pictures().bringOn(_strays);
    }
    // The ids are gathered first, since a callback that adds or erases arrivals would upset a loop
    // over the map.
    std::vector<int> arrived;
    for (const auto& [id, arrival] : _arrivals) {
        if (arrival.waiting.empty() && arrival.arrived) arrived.push_back(id);
    }
    for (const int id : arrived) {
        const auto found = _arrivals.find(id);
        // An earlier callback in this loop may have cancelled this one.
        if (found == _arrivals.end()) continue;
        // Moved out before the call, so it runs once and survives if its own entry is erased
        // meanwhile.
        const auto call = std::exchange(found->second.arrived, nullptr);
        diagnostics().guard(call);
    }
}

void Director::switchScene() {
    // Taken out before the exit hook runs, so that a scene requested by the hook stays in
    // `_nextScene` for a later switch instead of being overwritten.
    std::unique_ptr<Scene> next = std::move(_nextScene);
    _nextScenePictures = {};
    if (_scene) _scene->exit();
    // With no next scene this leaves the director without one.
    dismiss(std::exchange(_scene, std::move(next)));
    if (_scene) _scene->enter(*this);
}

void Director::clearScenes() {
    activate();
    do {  // an exit hook may ask for yet another scene
        // The waiting scene is taken away first, so switchScene only ends the running one and puts
        // none in its place.
        dismiss(std::move(_nextScene));
        switchScene();
        destroyRemovedNodes();
    } while (_nextScene);
    actions().dropIdle();
}

// Retires the node now but keeps its memory, so code of the node that is still running can finish.
void Director::dismiss(std::unique_ptr<Node> node) {
    if (!node) return;
    node->retire();
    _removed.push_back(std::move(node));
}

void Director::destroyRemovedNodes() {
    while (!_removed.empty()) std::exchange(_removed, {}).clear();  // a destructor may remove more
}

void Director::tick() {
    activate();
    ++_tickCount;
    pictures().startFrame();
    // Comes before the switch, so a scene whose last picture arrives in this tick can enter in it
    // too.
    uploadArrivals();
    if (_nextScene && _isNextScenePictured) switchScene();
    actions().tick(kTickSeconds);
    scheduler().tick(kTickSeconds);
    // Last, when the actions and scheduled calls of this tick have returned.
    destroyRemovedNodes();
}

void Director::advance(double seconds) {
    // Multiplies instead of adding up, so rounding errors do not gather. A span of 2.5 ticks runs
    // 3.
    for (int ticks = 0; !hasReached(double{kTickSeconds} * ticks, seconds); ++ticks) tick();
}

// The list is shared with screenshot and overwritten by the next build, so the reference holds one
// frame's content until then. Without a renderer it is still built and returned.
const DrawList& Director::draw() {
    const DrawList& list = buildDrawList();
    if (!_renderer) return list;
    // What no scene or popup brought is left out of this frame and comes like the rest.
    pictures().addMissing(list, _strays);
    _renderer->render(list);
    return list;
}

Image Director::screenshot() {
    const DrawList& list = buildDrawList();
    if (!_renderer) return {};
    // Unlike draw, uploads what is missing at once, so the captured image does not lack pictures
    // that are still on their way.
    pictures().uploadNow(list);
    _renderer->render(list);
    return _renderer->capture();
}

const DrawList& Director::buildDrawList() {
    activate();
    DrawList& list = _services->drawList;
    if (_renderer) {
        const float pixelScale = letterbox(_visibleSize, _renderer->surfaceSize()).width / _visibleSize.width;
        list.reset(_visibleSize, pixelScale, _renderer->textureSlots());
    } else {
        list.reset(_visibleSize);
    }
    // Must come before the visit: clearing in the middle would take away glyphs that the list
    // already refers to.
    fonts().atlas().clearIfFull();
    // If a node throws, the list keeps what was added up to then, and the frame goes on with that.
    if (_scene) diagnostics().guard([&] { _scene->visit(list, {}); });
    return list;
}

// clang-format off
ActionRunner& Director::actions() const { return _services->actions; }
AnimationLibrary& Director::animations() const {
    return _services->animations;
}

Audio& Director::audio() const { return _services->audio; }
Diagnostics& Director::diagnostics() const { return _services->diagnostics; }
Events& Director::events() const { return _services->events; }
Fonts& Director::fonts() const { return _services->fonts; }
Input& Director::input() const { return _services->input; }
Pictures& Director::pictures() const { return _services->pictures; }
Scheduler& Director::scheduler() const { return _services->scheduler; }
Shaders& Director::shaders() const { return _services->shaders; }

// These shortcuts go to the current director. Ticking and drawing activate their own first, so
// game code called from there reaches the director that runs it.
Director& director() { return core::Current<Director>::get(); }
Audio& audio() { return director().audio(); }
Events& events() { return director().events(); }
Pictures& pictures() { return director().pictures(); }
Scheduler& scheduler() { return director().scheduler(); }
Shaders& shaders() { return director().shaders(); }
// clang-format on

}  // namespace engine
