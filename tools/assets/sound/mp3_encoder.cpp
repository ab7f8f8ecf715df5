#include "assets/sound/mp3_encoder.h"

#include <lame/lame.h>

#include <mutex>

#include "assets/support/error.h"
#include "assets/support/handle.h"

namespace assets {
namespace {

using Encoder = Handle<lame_global_flags, lame_close>;

Encoder makeEncoder() {
    constexpr int kQuality = 2;
    // Setting an encoder up fills tables that all encoders share.
    static std::mutex tables;
    const std::scoped_lock lock(tables);
    Encoder encoder(lame_init());
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_out_samplerate(encoder.get(), kSampleRate);
    lame_set_VBR(encoder.get(), vbr_default);
    lame_set_VBR_q(encoder.get(), kQuality);
    if (lame_init_params(encoder.get()) < 0) fail("the MP3 encoder does not start");
    return encoder;
}

}  // namespace

std::string encodeMp3(const Samples& samples) {
    constexpr int kFlushRoom = 7200;
    const Encoder encoder = makeEncoder();
    const int count = static_cast<int>(samples.size());
    std::vector<unsigned char> bytes(samples.size() * 5 / 4 + 2 * kFlushRoom);
    const int body = lame_encode_buffer_interleaved_ieee_float(encoder.get(), &samples.at(0).left, count, bytes.data(),
                                                               static_cast<int>(bytes.size()) - kFlushRoom);
    const int rest = body < 0 ? body : lame_encode_flush(encoder.get(), bytes.data() + body, kFlushRoom);
    if (rest < 0) fail("the MP3 encoder failed with code {}", rest);
    // The first frame was left blank for the header.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + body + rest};
}

}  // namespace assets
