/*
 * Ties the services of one game together at construction. Members are built in the order the class
 * declares them, so `customManager` already exists when `audioManager` is given it.
 */
#include "ui/services.h"

#include "engine/runtime/director.h"
#include "frame/services.h"
#include "player/services.h"

namespace ui {

Services::Services(engine::Director& engineDirector, frame::Services& frameServices, player::Services& playerServices,
                   std::uint64_t seed)
    : director(engineDirector),
      frame(frameServices),
      player(playerServices),
      random(seed),
      shaderManager(director.shaders()),
      customManager(director, player.eventTracker),
      audioManager(director.audio(), frame.settings, frame.host.clock, customManager) {}

}  // namespace ui
