#include <cstdlib>

#include "exercise.h"

// The input is tried as a save file and, since no fuzzer gets past the digest, as the profile inside one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    fuzz::DisklessRig rig;

    const auto envelope = rig.envelope();
    envelope.decrypt(input);
    if (envelope.decrypt(envelope.encrypt(input)) != input) std::abort();

    const auto user = core::JsonReader::parse(input);
    if (!user.isObject()) return 0;
    rig.userData().loadData(user, player::RecordSource::saveFile);
    fuzz::exercise(rig);

    // Whatever was loaded, the next save must be readable.
    if (!core::JsonReader::parse(rig.services().dataManager.plainRecord())["user"].isObject()) std::abort();
    return 0;
}
