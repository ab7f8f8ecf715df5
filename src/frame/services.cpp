/*
 * Builds the services for one launch, ties them together and takes them down again. Each engine
 * tick runs the schedule manager, which updates the resource manager first, as the first module
 * registered. Answers from outside are delivered separately through deliverCallbacks, and engine
 * errors go to the log and the crash helper.
 */
#include "frame/services.h"

#include "core/log.h"
#include "engine/graphics/pictures.h"
#include "engine/runtime/diagnostics.h"
#include "engine/runtime/scheduler.h"
#include "engine/text/fonts.h"
#include "frame/resource/outside_pictures.h"
#include "frame/updater/flist_info.h"
#include "res/fonts.h"

namespace frame {

// Members are built in the order of the header, and each uses only those declared above it: the
// resource manager reads its index through the director, which reads through resourceFiles. Moving
// a declaration can hand a constructor an object that doesn't exist yet.
Services::Services(Host& host)
    : host(host),
      deployManager(host.device.targetPlatform, bridge, host.iapHelper.getIAPType()),
      screen(host.frameSize, host.device.dotsPerInch),
      resourceFiles(host.files),
      director({resourceFiles, screen.getScaledDesignedSize(), host.renderer, host.audioDevice}),
      resourceManager(director),
      localization(host.device, resourceFiles.read("texts.json").value_or("")),
      commands(host.http, host.files, ServerUrls::from(host.config)),
      crashHelper(commands, host.clock),
      keyDispatcher(director.events()),
      settings(host.preferences),
      alwaysResourceKey(resourceManager.createResourceKey()),
      version(FlistInfo::createWithRequire(host.files).version),
      _resourceUpdates(scheduleManager.addFrameUpdateModule(resourceManager)),
      _frameUpdates(director.scheduler().everyTick([this](float dt) { scheduleManager.updateFrame(dt); })) {
    // Written aside, a change reaches the disk a little later, and no server may hear of it before.
    if (host.writes.fallsBehind()) host.http.holdFor(&host.writes);
    if (localization.isJapanese()) director.pictures().preferTwins("_JP");
    director.pictures().boundOutside(kOutsidePictureBytes);
    director.fonts().setFallbacks(
        {std::string(res::font::japanese), std::string(res::font::wide), std::string(res::font::symbols)});
    director.diagnostics().setErrorHandler([this](const std::string& message) { reportError(message); });
}

Services::~Services() {
    activate();
    // Layers own resource keys, which must be gone before the resource manager, and that is
    // destroyed before the director.
    director.clearScenes();
    // The handler uses crashHelper, which is destroyed before the director.
    director.diagnostics().setErrorHandler(nullptr);
    commands.finalized();
    // The next launch reads what this one wrote.
    host.writes.finish();
    host.http.holdFor(nullptr);
}

void Services::activate() const {
    _current.activate();
    director.activate();
}

void Services::deliverCallbacks() {
    // Callbacks may reach for services(), so these must be current first.
    activate();
    engine::Diagnostics& diagnostics = director.diagnostics();
    diagnostics.guard([this] { host.writes.pump(); });
    diagnostics.guard([this] { host.http.pump(); });
    diagnostics.guard([this] { bridge.pump(); });
    diagnostics.guard([this] { host.iapHelper.pump(); });
}

void Services::reportError(const std::string& message) {
    core::log("{}{}", CrashHelper::kLogPrefix, message);
    crashHelper.reportError(deployManager.getGamePackageName(), channel, message, "");
}

}  // namespace frame
