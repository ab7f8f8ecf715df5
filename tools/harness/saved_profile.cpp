/*
 * Reads the player's profile back from the save file on disk, decrypting it with the salt and key
 * in the host's configuration.
 */
#include "harness/saved_profile.h"

#include "frame/host.h"
#include "player/save/save_envelope.h"
#include "player/save/save_file.h"

namespace harness {

core::JsonReader savedProfile(frame::Host& host) {
    // Writes still queued would otherwise leave an older save to be read.
    host.writes.finish();
    const player::SaveEnvelope envelope(host.config.saltDefault + host.config.saltWord, host.config.cipherKey);
    const auto text = player::SaveFile(host.files).read();
    return core::JsonReader::parse(text ? envelope.decrypt(*text).value_or("") : "")["user"];
}

}  // namespace harness
