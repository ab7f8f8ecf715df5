/*
 * Splits a resource list into one queue for each kind and drains them in a fixed order through the
 * loader. It moves on only when update() is called, and reports the end once all queues are empty.
 */
#include "frame/resource/resource_async_load_task.h"

namespace frame {
namespace {

std::deque<std::string> queueOf(const std::vector<std::string>& ids) {
    return {ids.begin(), ids.end()};
}

}  // namespace

ResourceAsyncLoadTask::ResourceAsyncLoadTask(const ResourceConfig& config, Loader load,
                                             std::function<void()> onFinished)
    : _phases{{{ResType::IMAGE, queueOf(config.images)},
               {ResType::PLIST, queueOf(config.plists)},
               {ResType::AUDIO, queueOf(config.audios)},
               {ResType::SPINE, queueOf(config.spines)}}},
      _load(std::move(load)),
      _loadFinishedHandler(std::move(onFinished)) {}

void ResourceAsyncLoadTask::update() {
    if (_hasFinished) return;
    // With 4 images and 1 plist, the first update loads 3 images; the second loads the last image
    // and the plist, then finishes.
    for (auto& [type, toLoad] : _phases) {
        for (int count = 0; count < LOAD_NUM_PER_FRAME && !toLoad.empty(); ++count) {
            const std::string id = std::move(toLoad.front());
            toLoad.pop_front();
            _load(type, id);
        }
        if (!toLoad.empty()) return;
    }
    // Set before the handler runs, so that an update() from inside it cannot call it again.
    _hasFinished = true;
    if (_loadFinishedHandler) _loadFinishedHandler();
}

}  // namespace frame
