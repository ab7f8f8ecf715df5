#include "harness/harness.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "app/application.h"
#include "engine/events/input.h"
#include "engine/graphics/pictures.h"
#include "engine/graphics/renderer.h"
#include "engine/host/window.h"
#include "engine/runtime/diagnostics.h"
#include "frame/services.h"
#include "harness/shared_server.h"
#include "platform/environment.h"
#include "platform/files/temporary_folder.h"
#include "platform/http/curl_http.h"

namespace harness {
namespace {

// The top-level name `.invalid` is reserved and never resolves, so this address cannot lead to a
// real server.
constexpr std::string_view kScriptedServer = "http://scripted.invalid/";
constexpr core::Milliseconds kServerPatience = 60'000;

std::unique_ptr<engine::Window> openWindow(const Options& options) {
    if (!options.render) return nullptr;
    auto window = engine::Window::open({.size = options.size, .offscreen = true});
    if (!window) throw Failure(window.error().message);
    return std::move(*window);
}

// A server of its own comes before a shared one. With neither, the result is null and ScriptedHttp
// has no connection behind it.
std::unique_ptr<platform::HttpManager> connect(const Options& options) {
    if (options.server) return platform::makeCurlHttp();
    return options.sharedServer ? options.sharedServer->connect() : nullptr;
}

// writesAside wins if both options are set.
platform::WriteQueue::Mode writeMode(const Options& options) {
    using enum platform::WriteQueue::Mode;
    if (options.writesAside) return aside;
    return options.writesLate ? late : byHand;
}

frame::AppConfig configFor(const Options& options) {
    frame::AppConfig config = options.config;
    config.useServer(options.server.value_or(std::string(kScriptedServer)));
    return config;
}

}  // namespace

/// What a restart replaces.
struct Harness::Process {
    // Declared before the application, which is built from it and has to be destroyed first.
    frame::Host host;
    app::Application application;

    explicit Process(Parts& parts);
};

// The order of the members matters. `options` comes first because the initializers below read it,
// and `process` last, so that it is destroyed while the clock, HTTP and window that its host was
// given still exist.
struct Harness::Parts {
    Options options;
    GameLog log;
    platform::TemporaryFolder folder;
    core::ManualClock ownClock;
    // Games on one shared server share its clock, so a step of one moves time for all of them.
    core::ManualClock& clock = options.sharedServer ? options.sharedServer->clock() : ownClock;
    platform::ScriptedHttp http{connect(options), options.readsAside};
    std::unique_ptr<engine::Window> window = openWindow(options);
    // Each process draws its own seed from here. The same Options::seed repeats a whole run, while
    // a restart continues the sequence and does not replay the first process.
    core::Random seeds{options.seed};
    std::function<void()> afterFrame;
    /// With writesLate: the last write that the frame before posted.
    platform::WriteQueue::Ticket lateWrites = 0;
    std::unique_ptr<Process> process;

    explicit Parts(Options given) : options(std::move(given)) {}

    frame::Host makeHost() {
        return {
            .config = configFor(options),
            .packageFolder = options.packageFolder.value_or(platform::packageFolder()),
            .files = platform::FileUtil(options.dataFolder.value_or(folder.path())),
            .http = http,
            .clock = clock,
            .random = core::Random(seeds.next()),
            .device = {.language = options.language},
            .frameSize = options.size,
            .renderer = window ? &window->renderer() : nullptr,
            .writes = platform::WriteQueue(writeMode(options)),
        };
    }
};

Harness::Process::Process(Parts& parts) : host(parts.makeHost()), application(host, parts.options.onStartUp) {}

Harness::Harness(Options options) : _parts(std::make_unique<Parts>(std::move(options))) {
    // Set before the start, so that the launch already sees this time.
    if (_parts->options.now) clock().setNow(*_parts->options.now);
    start(_parts->options.prepare);
}

// Defined here, where Parts is complete, as the unique_ptr needs to delete it.
Harness::~Harness() = default;

void Harness::restart(const std::function<void(frame::Host&)>& prepare) {
    // The language is saved first because it lives in the host that goes away. The old process is
    // then destroyed before the new one is made, or two would be alive on the same data folder.
    _parts->options.language = host().device.language;
    _parts->process.reset();
    start(prepare);
}

// `prepare` runs between building the host and launching, its one chance to change files or
// settings that the launch reads. Errors that the game reported are thrown before the launch's own
// error. The late ticket goes back to 0, since it belonged to the former process's queue.
void Harness::start(const std::function<void(frame::Host&)>& prepare) {
    _parts->process = std::make_unique<Process>(*_parts);
    _parts->lateWrites = 0;
    if (prepare) prepare(host());
    const auto launched = _parts->process->application.launch();
    director().tick();
    checkErrors();
    if (!launched) throw Failure(launched.error().message);
}

platform::ScriptedHttp& Harness::http() const {
    return _parts->http;
}

core::ManualClock& Harness::clock() const {
    return _parts->clock;
}

GameLog& Harness::log() const {
    return _parts->log;
}

frame::Host& Harness::host() const {
    return _parts->process->host;
}

// Makes this game the active one on every access, and so do the accessors built on it, from
// frame() to root().
app::Game& Harness::game() const {
    activate();
    return _parts->process->application.game();
}

frame::Services& Harness::frame() const {
    return game().frame();
}

engine::Director& Harness::director() const {
    return frame().director;
}

engine::Input& Harness::input() const {
    return director().input();
}

engine::Scene& Harness::scene() const {
    return *director().runningScene();
}

engine::Node& Harness::root() const {
    return scene();
}

int Harness::launchCount() const {
    return _parts->process->application.launchCount();
}

void Harness::activate() const {
    _parts->process->application.game().activate();
}

void Harness::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) stepOnce();
}

void Harness::watchFrames(std::function<void()> afterFrame) {
    _parts->afterFrame = std::move(afterFrame);
}

void Harness::run(double seconds) {
    step(static_cast<int>(std::lround(seconds * core::kTicksPerSecond)));
}

bool Harness::runUntil(const std::function<bool()>& done, double seconds) {
    activate();
    // The condition is tested before the first frame and once more after the last: one second
    // allows 60 frames and 61 tests, and a condition that already holds costs no frame.
    for (auto left = std::lround(seconds * core::kTicksPerSecond); !done(); --left) {
        if (left <= 0) return false;
        stepOnce();
    }
    return true;
}

void Harness::stepOnce() {
    clock().advance(core::kTickSeconds);
    if (const auto running = _parts->process->application.betweenFrames(); !running) fail(running.error().message);
    if (_parts->options.server && _parts->options.waitsForServer) {
        director().diagnostics().guard([this] { platform::pumpUntilIdle(http(), kServerPatience); });
    }
    // Waits for the pictures before the tick, so that what the frame finds does not depend on how
    // fast they decode.
    if (_parts->window && _parts->options.waitsForPictures) director().pictures().finishDecoding();
    if (input().appState() == engine::AppState::foreground) director().tick();
    checkErrors();
    if (_parts->afterFrame) _parts->afterFrame();
    // The exchange hands over the ticket of the frame before and stores the current one. If frame
    // 1 posts up to ticket 3 and frame 2 up to 5, then frame 2 ends by writing up to 3, and 4 and
    // 5 wait for frame 3.
    if (_parts->options.writesLate) {
        // What the frame before posted, the frame has had the chance to tell a server of.
        host().writes.writeUpTo(std::exchange(_parts->lateWrites, host().writes.posted()));
    }
    // Otherwise whatever the frame changed reaches the disk after it, and before the next frame tells a server of it.
    host().writes.pump();
}

void Harness::checkErrors() {
    // Taken even when errors are not to fail the game, so that the log's list does not grow.
    std::vector<std::string> errors = log().takeErrors();
    if (!_parts->options.failOnErrors) return;
    engine::Diagnostics& diagnostics = director().diagnostics();
    errors.insert(errors.end(), diagnostics.problems().begin(), diagnostics.problems().end());
    // Cleared before the throw, so that a caller who catches the Failure does not get the same
    // problems again at the next step.
    diagnostics.clearProblems();
    if (!errors.empty()) throw Failure(fmt::format("the game reported: {}", fmt::join(errors, "; ")));
}

void Harness::fail(std::string_view problem, std::string_view subject) const {
    // Without a running scene there is no root to search, so the message then lists no texts.
    const auto texts = director().runningScene() ? shownTexts() : std::vector<std::string>();
    throw Failure(fmt::format("{}{}; the screen reads: {}", problem, subject, fmt::join(texts, " | ")));
}

// The frame is read back, which makes the software driver finish it as the window's swap does. Drawn alone, it would
// gather the commands of every frame until some later read, and hold the pictures that they name.
void Harness::draw() {
    if (!_parts->window) return;
    director().draw();
    _parts->window->renderer().capture();
    checkErrors();
}

engine::Image Harness::screenshot() {
    if (!_parts->window) throw Failure("a screenshot needs Options::render");
    engine::Image image = director().screenshot();
    checkErrors();
    return image;
}

void Harness::saveScreenshot(const std::string& path) {
    if (!screenshot().savePng(path)) throw Failure("cannot write " + path);
}

}  // namespace harness
